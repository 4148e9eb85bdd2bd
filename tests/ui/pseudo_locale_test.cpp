// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game under the pseudo-locale en_XA, whose catalogue marks every text of the game
// ("[Ďóñé ~]"): no text of the window, of its menus, of a message box, of the help
// window and its document, of the puzzle code's dialog or of the accessibility tree is
// left in plain English.  Left out are Qt's own words (the boxes' standard buttons, from
// Qt's catalogue).
#include "tests/ui/window_support.h"

#include "presentation/catalogues.h"
#include "presentation/words.h"
#include "ui/helpwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QToolTip>

using namespace uitest;

namespace {

// The words that join the items of a list, which are the locale's (Qt's), not the
// game's: in English ", " and " and ".
QStringList ListJoiners() {
    QStringList joiners;
    for (const QString& list :
         {diagora::words::Locale().createSeparatedList({"\x01", "\x02"}),
          diagora::words::Locale().createSeparatedList({"\x01", "\x02", "\x03"})})
        for (const QString& joiner : list.split(QRegularExpression("[\\x01-\\x03]")))
            if (!joiner.isEmpty())
                joiners.append(joiner);
    return joiners;
}

// The plain English left in Text: every run of two or more unaccented letters once
// the list's joiners are taken out.
QStringList PlainEnglish(QString Text) {
    static const QStringList joiners = ListJoiners();
    for (const QString& joiner : joiners)
        Text.replace(joiner, QStringLiteral(" "));
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto match = word.globalMatch(Text); match.hasNext();)
        words.append(match.next().captured());
    return words;
}

// Every name, description and value of the accessibility tree below Interface.
void TreeTexts(QAccessibleInterface* Interface, QSet<QAccessibleInterface*>& Seen,
               QStringList& Texts) {
    if (!Interface || Seen.contains(Interface))
        return;
    Seen.insert(Interface);
    for (const QAccessible::Text what :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        Texts.append(Interface->text(what));
    for (int i = 0; i < Interface->childCount(); ++i)
        TreeTexts(Interface->child(i), Seen, Texts);
}

// The texts of Window's controls, shown or not, and of its menus.
QStringList ControlTexts(const QWidget& Window) {
    QStringList texts{Window.windowTitle()};
    for (const QWidget* control : Window.findChildren<QWidget*>()) {
        texts << control->toolTip() << control->accessibleName()
              << control->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts << button->text();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
            texts << memo->toPlainText();
    }
    for (const QAction* action : Window.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    return texts;
}

} // namespace

class PseudoLocaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfDiagora> w;

    // Each text that holds plain English, with the words.
    static QStringList Unmarked(const QStringList& Texts) {
        QStringList found;
        for (const QString& text : Texts)
            if (const QStringList plain = PlainEnglish(text); !plain.isEmpty())
                found.append(QStringLiteral("\"%1\" (%2)").arg(text, plain.join(' ')));
        found.removeDuplicates();
        return found;
    }
    QStringList Tree() const {
        QSet<QAccessibleInterface*> seen;
        QStringList texts;
        TreeTexts(QAccessible::queryAccessibleInterface(w.get()), seen, texts);
        return texts;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(w.get()), key, modifiers);
    }
    QAction* Action(const char* name) const { return w->findChild<QAction*>(name); }

private slots:
    void initTestCase() {
        DropOffscreenSizeHintWarnings();
        // The game's own start: the catalogues of the language the environment names.
        qputenv("LANGUAGE", "en_XA");
        diagora::words::LoadTranslations();
        QCOMPARE(diagora::words::CatalogueFor(diagora::words::AskedLanguages()), "en_XA");
    }
    void init() {
        diagora::RandSeed(2026);
        w = std::make_unique<TfDiagora>();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }

    void windowAndMenusAreMarked() {
        QVERIFY2(w->windowTitle().startsWith('['), qPrintable(w->windowTitle()));
        const QStringList unmarked = Unmarked(ControlTexts(*w));
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // The tree as a reader walks it, and what it is told, along a few moves of play.
    void accessibilityTreeIsMarked() {
        QStringList texts = Tree();
        for (const auto& [key, modifiers] :
             std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_Right, {}},
                 {Qt::Key_Down, {}},
                 {Qt::Key_5, {}},
                 {Qt::Key_R, {}},
                 {Qt::Key_C, {}},
                 {Qt::Key_O, {}},
                 {Qt::Key_Delete, {}},
                 {Qt::Key_2, Qt::ControlModifier},
                 {Qt::Key_N, {}},
                 {Qt::Key_N, {}},
                 {Qt::Key_Z, Qt::ControlModifier},
                 {Qt::Key_Y, Qt::ControlModifier},
                 {Qt::Key_Right, {}},
                 {Qt::Key_1, {}}}) {
            Key(key, modifiers);
            texts += Tree();
        }
        Action("mPuzzleNew")->trigger();
        texts += Tree();
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // The hint beside the board at each of its stages, as read again, and what a screen
    // reader is told of it: a step of reasoning, a wrong number and wrong notes.
    void hintPaneIsMarked() {
        QStringList texts;
        const auto stages = [&] {
            for (int stage = 0; stage < 3; ++stage) {
                Action("mPuzzleHint")->trigger();
                texts << ControlTexts(*w) << Tree();
            }
            Key(Qt::Key_H, Qt::ShiftModifier);
            texts << Tree();
        };
        stages();
        Action("mPuzzleNew")->trigger();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_1, Qt::Key_Right, Qt::Key_1})
            Key(key); // the same number twice in the first row
        stages();
        Key(Qt::Key_Right);
        Key(Qt::Key_1, Qt::ControlModifier); // a note that the row rules out
        stages();
        QVERIFY(w->findChild<QPlainTextEdit*>("edHint")->isVisible());
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // Check, a wrong "Done" and the keys on the closed board, and the boxes of Help.
    void messageBoxesAreMarked() {
        ModalBoxCloser closer;
        Action("mPuzzleCheck")->trigger();
        w->findChild<QPushButton*>("btDone")->click();
        QStringList texts = Tree();
        Key(Qt::Key_5);
        texts += Tree();
        Action("mHelpCopyright")->trigger();
        Action("mHelpAbout")->trigger();
        QCOMPARE(closer.Boxes().size(), 4);
        for (const SeenBox& box : closer.Boxes())
            texts << box.title << box.text;
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // Puzzle > "Copy puzzle code" as shown and told; Puzzle > "Enter puzzle code…": the
    // dialog, its field as a reader finds it, and what it says of a code with each fault.
    // Left out are its OK and Cancel, Qt's own words.
    void codeDialogIsMarked() {
        Action("mPuzzleCopyCode")->trigger();
        QStringList texts = Tree();
        texts << QToolTip::text();
        bool seen = false;
        QString accepted; // a code that named a puzzle after all
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
                return;
            seen = true;
            auto* field = dialog->findChild<QLineEdit*>("edCode");
            texts << dialog->windowTitle() << field->accessibleName()
                  << field->accessibleDescription();
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            for (const char* code : FaultyCodes) {
                field->setText(QString::fromLatin1(code));
                QTest::keyClick(field, Qt::Key_Return);
                if (!dialog->isVisible()) {
                    accepted = QString::fromLatin1(code);
                    return;
                }
                texts << dialog->findChild<QLabel*>("laCodeFault")->text()
                      << field->accessibleDescription();
            }
            dialog->reject();
        });
        Action("mPuzzleEnterCode")->trigger();
        QVERIFY(seen);
        QCOMPARE(accepted, QString());
        texts += Tree();
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // The help window and its document, each heading, paragraph, item and table cell.
    void helpWindowIsMarked() {
        THelpWindow* help = ShowHowToPlay(w.get());
        QVERIFY(help);
        QStringList texts{help->windowTitle(), help->Text->accessibleName(),
                          help->Text->accessibleDescription()};
        texts += help->Text->toPlainText().split('\n');
        const QStringList unmarked = Unmarked(texts);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }
};

QTEST_MAIN(PseudoLocaleTest)
#include "pseudo_locale_test.moc"
