// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: its fixed layout, the board, and the handlers of every control.
#pragma once

#include "model/model.h"
#include "ui/controls.h"
#include "ui/growth.h"

#include <QMainWindow>
#include <QMargins>

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QVariantAnimation;

using TGridShapes = std::array<std::array<TShape*, 6>, 6>;
using TGridLabels = std::array<std::array<TStaticText*, 6>, 6>;
using TCircleShapes = std::array<std::array<TShape*, 5>, 5>;
using TCircleLabels = std::array<std::array<TStaticText*, 5>, 5>;

class TfDiagora : public QMainWindow {
    Q_OBJECT
public:
    explicit TfDiagora(QWidget* parent = nullptr);
    ~TfDiagora() override;

    // How the tests and benchmarks read the window: defined in tests/ui/window_probe.h.
    // They press its controls, found by their object names, and read the game.
    struct TestAccess;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls of the layout, named as their object names.
    QWidget* Client = nullptr; // the client area below the menu bar
    TStaticText* StaticText1 = nullptr;
    QPlainTextEdit* edRules = nullptr;
    QPlainTextEdit* edHelp = nullptr;
    QPlainTextEdit* edHint = nullptr; // the hint shown, beside the board; never the focus
    QPushButton* btShow = nullptr;
    QPushButton* btDone = nullptr;
    std::array<QPushButton*, 6> btNumbers{}; // bt1 .. bt6
    QPushButton* btClear = nullptr;
    QPushButton* btNotes = nullptr; // checkable: the number buttons write notes while it is down
    QPushButton* btClearAll = nullptr;
    TStaticText* stOperator = nullptr;
    TStaticText* stPuzzle = nullptr; // the status line: the puzzle on the board
    // The numbers along the board's edges: 1..N above the columns, beside the rows.
    TBoardEdge* laColumns = nullptr;
    TBoardEdge* laRows = nullptr;

    QMenuBar* mMenu = nullptr;
    QMenu* mPuzzle = nullptr;
    QAction* mPuzzleNew = nullptr;
    QAction* mPuzzleUndo = nullptr;
    QAction* mPuzzleRedo = nullptr;
    QAction* mPuzzleHint = nullptr;
    QAction* mPuzzleCheck = nullptr;
    QAction* MenuItem3 = nullptr;
    QAction* mPuzzleCopyCode = nullptr;  // Ctrl+Shift+C
    QAction* mPuzzleEnterCode = nullptr; // Ctrl+Shift+V
    QAction* MenuItem4 = nullptr;
    QAction* mPuzzleExit = nullptr;
    QMenu* mOptions = nullptr;
    QMenu* mOptionsSize = nullptr;
    QAction* mOptionsSize4 = nullptr;
    QAction* mOptionsSize5 = nullptr;
    QAction* mOptionsSize6 = nullptr;
    QMenu* mOptionsLevel = nullptr;
    QAction* mOptionsLevel1 = nullptr;
    QAction* mOptionsLevel2 = nullptr;
    QAction* mOptionsLevel3 = nullptr;
    QAction* mOptionsLevel4 = nullptr;
    QAction* mOptionsLevel5 = nullptr;
    QAction* mOptionsMarkMistakes = nullptr;
    QMenu* mHelp = nullptr;
    QAction* mHelpHowToPlay = nullptr; // F1
    QAction* MenuItem2 = nullptr;
    QAction* mHelpCopyright = nullptr;
    QAction* mHelpWebsite = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* mHelpAbout = nullptr;

    // The game: the play of the board, which owns the session (and with it the state
    // record) and holds the selection and the red squares; the session and the state
    // read through it; and the board's controls by row and column, which show them.
    diagora::TPlay Play;
    const diagora::TSession& Session = Play.Session();
    const diagora::TGameState& State = Play.State();
    TGridShapes GridShapes{};
    TGridLabels GridLabels{};
    TCircleShapes CircleShapes{};
    TCircleLabels CircleLabels{};

    // The puzzle the board's controls show, which ShowPuzzle compares with the one in
    // play.
    std::int32_t DrawnSize = 0;
    diagora::TOperators DrawnOperators{};
    // The hint that edHint and the outlines show, and at which stage, which ShowHint
    // compares with the play's; the outlines, children of the client area.
    diagora::THint DrawnHint;
    diagora::THintStage DrawnStage = diagora::THintStage::None;
    std::vector<QWidget*> HintOutlines;

    // The board's keys: the cell whose text had the keyboard focus last (-1 for none
    // yet), which shows the focus ring while it has it; and the cell a press of the
    // left button went down in, which a release in the same cell clicks.
    std::int32_t FocusRow = -1, FocusCol = -1;
    std::int32_t PressRow = -1, PressCol = -1;
    // The brief look of a solved board: its cells tinted green and back.
    QVariantAnimation* SolvedLook = nullptr;
    // The layout's size on the screen: 1 as drawn, less where the whole window would
    // not fit the screen's area for windows at that size.
    qreal Zoom = 1;
    // The room that the texts of the window's language need beyond the layout's places,
    // measured once as the window is made: none for the English of the source.  Growth
    // is the room given at the zoom drawn at: TextGrowth, and where the layout is drawn
    // smaller, whatever more the fonts' whole pixels need there.
    TGrowth TextGrowth;
    TGrowth Growth;

private slots:
    void FormCreate();

    void mPuzzleNewClick();
    void mPuzzleUndoClick();
    void mPuzzleRedoClick();
    void mPuzzleHintClick();
    void mPuzzleCheckClick();
    void mPuzzleCopyCodeClick();
    void mPuzzleEnterCodeClick();
    void mPuzzleExitClick();
    void mOptionsSize4Click();
    void mOptionsSize5Click();
    void mOptionsSize6Click();
    void mOptionsLevel1Click();
    void mOptionsLevel2Click();
    void mOptionsLevel3Click();
    void mOptionsLevel4Click();
    void mOptionsLevel5Click();
    void mOptionsMarkMistakesClick();
    void mHelpHowToPlayClick();
    void mHelpCopyrightClick();
    void mHelpWebsiteClick();
    void mHelpAboutClick();

    // laGrid00Click .. laGrid55Click: the click on cell (Row, Col)'s number text.
    void laGridClick(std::int32_t Row, std::int32_t Col);
    // bt1Click .. bt6Click: the number button with this digit.
    void btNumberClick(std::int32_t Digit);
    void btClearClick();
    void btNotesClick();
    void btDoneClick();
    void btShowClick();
    void btClearAllClick();

private:
    bool BoardKey(const QKeyEvent& key);
    bool BoardMouse(QObject* watched, QEvent* event);
    void Present(const diagora::TChange& Change, bool FocusNow = true);
    void TellClosed();
    void TellRefused(std::int32_t Number, bool Note);
    void ShowStatus();
    TGrowth MeasureGrowth() const;
    void OptionsChosen();
    void FocusBoard(std::int32_t Row, std::int32_t Col);
    void FocusBoard();
    void ShowFocusRing();
    void ShowNoteMode();
    void ShowSolvedLook();
    void Inform(const QString& Title, const QString& Text);
    void ShowPuzzle();
    void ShowCell(std::int32_t Row, std::int32_t Col);
    void ShowHint();
    void ReadLayout();
    void LayOut(qreal Zoom);
    void PlaceControls(qreal Zoom);
    void PlaceOnScreen();
    bool FrameKnown() const;
    QMargins FrameMargins() const;
    void BuildMenu();
    void SetSizeOption(std::int32_t Size);
    void SetLevelOption(std::int32_t Level);

    // How far the window is placed on its screen: at the layout's place, then fitted
    // with a frame of the usual size, then again with its own while that settles; a
    // move after that is the user's.
    enum class TPlacement { Layout, Settling, Done };
    TPlacement placement_ = TPlacement::Layout;
    QMargins PlacedFrame; // the frame the window was last placed with, once known
};

// The one window of the program; set as soon as its construction begins.
extern TfDiagora* fDiagora;

// Where a window whose frame, with its outer top left corner where it is asked for,
// covers Frame goes on a screen whose area for windows is Available: at Frame's corner
// when the window fits there, else moved along each axis as little as makes it fit;
// at Available's left or top edge along an axis on which it is larger than Available.
QPoint FitOnScreen(const QRect& Frame, const QRect& Available);

// Gives box, shown and with parent as its parent (or none), a scroll area for its
// text where it is taller than two thirds of the screen's available height, and
// centres it on that area, so that its button stays in sight; a box that fits, one not
// shown, or one without Qt's usual text label is left as it is.  Reads the screen of
// parent, else the primary screen.
void FitMessageOnScreen(QMessageBox& box, const QWidget* parent);

// The address that Help > "Ponderama" website opens.
QString WebsiteAddress();
