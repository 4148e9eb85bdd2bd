// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > "Enter puzzle code…": the field, the fault below it, OK and Cancel.
#include "ui/codedialog.h"

#include "ui/accessibility.h"

#include "presentation/words.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace {

namespace words = diagora::words;
using words::TText;

// Room in the field for a code of some ten circles, in the field's own font.
constexpr int FieldCharacters = 64;

// Where the Index-th character of Text (a Unicode code point, as the reading counts)
// stands in the QString, which counts a character beyond U+FFFF twice; the text's length
// for an Index beyond its end.
int UnitIndex(const QString& Text, int Index) {
    int unit = 0;
    for (int k = 0; k < Index && unit < Text.size(); ++k)
        unit += Text[unit].isHighSurrogate() && unit + 1 < Text.size() ? 2 : 1;
    return unit;
}

} // namespace

TCodeDialog::TCodeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("fPuzzleCode");
    setWindowTitle(words::Text(TText::CodeTitle));

    auto* prompt = new QLabel(words::Text(TText::CodePrompt), this);
    prompt->setObjectName("laCodePrompt");
    prompt->setWordWrap(true);

    edCode = new QLineEdit(this);
    edCode->setObjectName("edCode");
    edCode->setAccessibleName(words::Text(TText::CodeName));
    edCode->setAccessibleDescription(words::Text(TText::CodeDescription));
    // Letters and digits told apart at a glance, and the characters at fault in line
    // with what they are.
    edCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edCode->setMinimumWidth(QFontMetrics(edCode->font()).averageCharWidth() * FieldCharacters);
    connect(edCode, &QLineEdit::textEdited, this, &TCodeDialog::HideFault);

    imCodeFault = new QLabel(this);
    imCodeFault->setObjectName("imCodeFault");
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    imCodeFault->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(icon, icon));
    imCodeFault->setAlignment(Qt::AlignTop);
    laCodeFault = new QLabel(this);
    laCodeFault->setObjectName("laCodeFault");
    laCodeFault->setWordWrap(true);
    laCodeFault->setTextFormat(Qt::PlainText);
    laCodeFault->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TCodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TCodeDialog::reject);

    auto* fault = new QHBoxLayout;
    fault->addWidget(imCodeFault, 0, Qt::AlignTop);
    fault->addWidget(laCodeFault, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edCode);
    layout->addLayout(fault);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The fault's room is kept while it is hidden, so that the dialog never jumps.
    for (QLabel* label : {imCodeFault, laCodeFault}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    laCodeFault->setMinimumHeight(QFontMetrics(laCodeFault->font()).lineSpacing() * 3);
    HideFault();
    edCode->setFocus(Qt::OtherFocusReason);
}

void TCodeDialog::accept() {
    reading_ = diagora::ReadPuzzleCode(edCode->text().toStdString());
    if (reading_.Fault == diagora::TCodeFault::None) {
        QDialog::accept();
        return;
    }
    ShowFault();
}

void TCodeDialog::ShowFault() {
    const QString text = edCode->text();
    if (reading_.Position < 0) {
        edCode->selectAll();
    } else {
        const int first = UnitIndex(text, reading_.Position);
        const int last = UnitIndex(text, reading_.Position + reading_.Length);
        if (last > first)
            edCode->setSelection(first, last - first);
        else
            edCode->setCursorPosition(first);
    }
    edCode->setFocus(Qt::OtherFocusReason);
    const QString fault = words::CodeFault(reading_);
    laCodeFault->setText(fault);
    imCodeFault->show();
    laCodeFault->show();
    // The field describes what is wrong with it; a reader on it is told at once.
    edCode->setAccessibleDescription(fault);
    if (parentWidget())
        Tell(*parentWidget(), fault);
}

void TCodeDialog::HideFault() {
    imCodeFault->hide();
    laCodeFault->hide();
    laCodeFault->clear();
    edCode->setAccessibleDescription(words::Text(TText::CodeDescription));
}
