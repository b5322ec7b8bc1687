/*
 * Lays the wizard out at fixed positions for a 676 by 475 client area, keeps it in proportion as
 * the window grows, and turns the logic's abstract control operations into Qt calls. BuildControls
 * creates the widgets and enters them in a table indexed by Control; text, setText, setVisible and
 * the similar methods look their widget up there. Button presses, key presses and the show and
 * close events travel the other way, into the logic object, which answers through those same
 * methods. The constructor therefore builds the controls before the logic. The methods here touch
 * widgets directly, so they belong on the user-interface thread.
 */
#include "wizard/qt/MainWindowWidget.h"

#include "engine/Database.h"
#include "shell/Pref.h"
#include "wizard/qt/HeaderListBox.h"
#include "wizard/qt/Pictures.h"
#include "wizard/qt/ResultsView.h"
#include "wizard/qt/WizardDialogs.h"
#include "wizard/qt/WizardWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

namespace ostrell::qt {
namespace {

// The design size of the client area. The coordinates in BuildControls assume it, and FollowEdges
// measures growth against it, so changing it means moving controls too.
constexpr int kClientWidth = 676;
constexpr int kClientHeight = 475;
// PagePanels' place in the window; page controls are placed in window coordinates minus this.
constexpr QPoint kPagesOrigin(252, 14);
// Step1_GroupBox's place in the window, for the controls it holds.
constexpr QPoint kGroupOrigin(286, 57);

// std::string values are taken as UTF-8, and toStdString on the way back writes UTF-8 again, so
// table names and paths with non-ASCII characters survive the round trip.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Preferences key of the folder where the user last chose an input.
const QString kLastInputFolder = QStringLiteral("LAST_INPUT_FOLDER");
// Preferences key of the File menu's "Recover Deleted Rows" ("1" when checked).
const QString kRecoverDeletedRows = QStringLiteral("RECOVER_DELETED_ROWS");

// Where the open dialog starts: the folder of the last input while it still exists, else the
// user's home (the program's own working folder means nothing to a user who started it from a menu).
QString InputStartFolder()
{
    // The stored folder may have been deleted or been on a drive that is gone, so it is checked at
    // each call instead of being trusted.
    const QString remembered = shell::Pref::Read(kLastInputFolder);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QDir::homePath();
}

// The label belongs to `parent`, which deletes it. The text format is fixed to plain text so that
// a "<" or "&lt;" in a text is shown as it is and not read as rich text.
QLabel* MakeLabel(QWidget* parent, QRect place, const QString& text, const QFont& font, bool bold)
{
    auto* label = new QLabel(text, parent);
    QFont f = font;
    f.setBold(bold);
    label->setFont(f);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Turns window coordinates into coordinates of a page: the label designed at (286, 31) lands at
// (286 - 252, 31 - 14) = (34, 17) in its page. Use it only for direct children of a page.
QRect OnPage(int left, int top, int width, int height)
{
    return QRect(QPoint(left, top) - kPagesOrigin, QSize(width, height));
}

// The same for children of Step1_GroupBox: the path designed at (297, 69) lands at (11, 12) in the
// group. Using OnPage for such a child would shift it by the group's own offset.
QRect InGroup(int left, int top, int width, int height)
{
    return QRect(QPoint(left, top) - kGroupOrigin, QSize(width, height));
}

// A QPointer becomes null by itself when the window is destroyed, so instance() then makes a new
// window instead of returning a dangling pointer.
QPointer<MainWindowWidget>& sharedInstance()
{
    static QPointer<MainWindowWidget> window;
    return window;
}

}  // namespace

MainWindowWidget* MainWindowWidget::instance(QMenuBar* menuBar)
{
    auto& window = sharedInstance();
    if (!window) {
        window = new MainWindowWidget(menuBar);
        // Closing hides the window without deleting it, so the pointer handed out stays valid and
        // a later call returns the same window. That later call does not show it again, since
        // show() runs only when the window is made.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
    }
    return window;
}

// The title bar has a minimize and a close button but no maximize button. A menu bar that is
// passed in becomes the window's property through setMenuBar.
MainWindowWidget::MainWindowWidget(QMenuBar* menuBar)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Ostrell"));
    if (menuBar)
        setMenuBar(menuBar);
    // Must come before the logic is made, which is handed this window as its set of controls. The
    // button handlers connected in there read mLogic only when pressed, so it may still be null at
    // that point.
    BuildControls();
    mLogic = std::make_unique<MainWindow>(*this);
    // The menu item is found by its object name at any depth below the menu bar. Without a menu
    // bar, or without the item, the logic keeps its own default and no preference is read.
    if (QAction* deleted = menuBar ? menuBar->findChild<QAction*>(QStringLiteral("FileRecoverDeletedRows")) : nullptr) {
        mLogic->recoverDeletedRows = shell::Pref::Read(kRecoverDeletedRows) == QLatin1String("1");
        // The check mark is restored before the signal is connected, so restoring it does not
        // write the preference back.
        deleted->setChecked(mLogic->recoverDeletedRows);
        connect(deleted, &QAction::toggled, this, [this](bool on) {
            mLogic->recoverDeletedRows = on;
            shell::Pref::Write(kRecoverDeletedRows, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    }

    // The client area below the menu bar opens at its design size, which is also its least; a
    // larger window gives the page area, and with it the log and the tables list, more room.
    const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
    // The menu bar takes its height from the window, so it is added on top; otherwise the client
    // area would open shorter than the design and the bottom buttons would be cut off.
    setMinimumSize(kClientWidth, kClientHeight + menuHeight);
    resize(kClientWidth, kClientHeight + menuHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the size is taken off the centre to get the top left corner. On a free area of 1920
        // by 1080 at the origin the centre is (959, 539), so x is 959 - 338 = 621.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

MainWindowWidget::~MainWindowWidget()
{
    // The run uses the logic object; it must be over before the logic goes.
    releaseWorker();
    // The release has to come first: a worker stopped at a hold goes on only after releaseWorker,
    // and this wait would otherwise never end.
    waitForWorker();
}

// The table holds plain pointers; the widgets stay owned by their Qt parents. The object name lets
// findChild locate a control by name. The index is not checked here, so `c` must be one of the
// real controls, and registering a control twice keeps the later widget.
void MainWindowWidget::Register(Control c, QWidget* w)
{
    w->setObjectName(QString::fromLatin1(controlName(c)));
    mControls[static_cast<size_t>(c)] = w;
}

// Runs once, from the constructor. Children of the client area use window coordinates as they are,
// while those on pages or in the group go through OnPage and InGroup. A control that must react to
// a larger window also needs a FollowsEdges call; without one it stays at its design place.
void MainWindowWidget::BuildControls()
{
    const QFont systemFont = SystemFont();
    const QFont smallFont = SmallSystemFont();

    auto* client = new Backdrop(this);
    client->setObjectName(QStringLiteral("MainBackground"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    // A resize that arrives before any control has been entered with FollowsEdges changes nothing,
    // as the list is still empty.
    client->setResizeHandler([this](QSize size) { FollowEdges(size); });
    setCentralWidget(client);

    // ---- left column ----
    Register(Control::StepLabel1, MakeLabel(client, {20, 14, 58, 20}, QStringLiteral("Step 1/3:"), smallFont, true));
    QLabel* stepLabel2 = MakeLabel(client, {77, 14, 136, 20}, QStringLiteral("select databases..."), smallFont, false);
    stepLabel2->setIndent(3);  // the two step labels abut; keep the texts apart
    Register(Control::StepLabel2, stepLabel2);

    auto* stepBar = new QProgressBar(client);
    stepBar->setGeometry(20, 30, 220, 20);
    stepBar->setRange(0, 100);
    stepBar->setValue(33);
    stepBar->setTextVisible(false);
    stepBar->setFocusPolicy(Qt::NoFocus);
    Register(Control::StepBar, stepBar);

    // This picture and the labels and progress bar below it start hidden. They have their final
    // geometry already, so showing them moves nothing else.
    auto* errCanvas = new PictureCanvas(Bug(), client);
    errCanvas->setGeometry(20, 69, 24, 24);
    errCanvas->hide();
    Register(Control::ErrCanvas, errCanvas);

    QLabel* errLabel = MakeLabel(client, {48, 74, 192, 20}, QStringLiteral("Step 1/3:"), smallFont, true);
    QPalette red = errLabel->palette();
    red.setColor(QPalette::WindowText, QColor(0xC4, 0x00, 0x00));
    errLabel->setPalette(red);
    errLabel->hide();
    Register(Control::ErrLabel, errLabel);

    QLabel* recovering =
        MakeLabel(client, {20, 106, 220, 20}, QStringLiteral("Recovering database..."), smallFont, true);
    recovering->hide();
    Register(Control::RecoveringLabel, recovering);

    auto* progress = new QProgressBar(client);
    progress->setGeometry(20, 127, 220, 20);
    // How much of the whole run is done, in thousandths, with the percentage on the bar.
    progress->setRange(0, kProgressScale);
    progress->setValue(0);
    progress->setTextVisible(true);
    // Qt replaces %p with the percentage of the range, so a value of 250 thousandths reads as 25%.
    progress->setFormat(QStringLiteral("%p%"));
    progress->setFont(smallFont);
    progress->setFocusPolicy(Qt::NoFocus);
    progress->hide();
    Register(Control::RecoveringProgress, progress);

    QLabel* recovering2 = MakeLabel(client, {20, 149, 220, 20}, QStringLiteral("Press ESC key to cancel recovering..."),
                                    smallFont, false);
    recovering2->hide();
    Register(Control::RecoveringLabel2, recovering2);

    QLabel* timeLeft = MakeLabel(client, {20, 171, 220, 20}, QString(), smallFont, false);
    QPalette grey = timeLeft->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    timeLeft->setPalette(grey);
    timeLeft->hide();
    Register(Control::RecoveringTimeLeft, timeLeft);

    auto* next = new QPushButton(QStringLiteral("Next"), client);
    next->setGeometry(576, 436, 80, 20);
    next->setFont(systemFont);
    // Qt presses a default button for Return only inside a QDialog. In this main window
    // keyPressEvent does that work.
    next->setDefault(true);
    next->setEnabled(false);
    Register(Control::NextStepButton, next);
    FollowsEdges(next, {576, 436, 80, 20}, Edges::Move);
    connect(next, &QPushButton::clicked, this, [this] { mLogic->NextStepButton_Action(); });

    mPagePanels = new QStackedWidget(client);
    // The right edge, 252 + 404 = 656, matches that of the Next button, 576 + 80, and the bottom
    // at 424 leaves 12 pixels above the button row. Growing and moving by the same amounts keeps
    // both true in a larger window.
    mPagePanels->setGeometry(QRect(kPagesOrigin, QSize(404, 410)));
    FollowsEdges(mPagePanels, mPagePanels->geometry(), Edges::Grow);
    Register(Control::PagePanels, mPagePanels);
    QWidget* pages[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array used
    // below. The order of addWidget fixes the page numbers 0 to 2 that selectPage takes.
    for (QWidget*& page : pages) {
        page = new QWidget(mPagePanels);
        mPagePanels->addWidget(page);
    }

    // ---- page 0: step 1 ----
    Register(Control::Step1_Label1,
             MakeLabel(pages[0], OnPage(286, 31, 344, 20), QStringLiteral("SQLite databases:"), systemFont, true));
    auto* group = new QGroupBox(pages[0]);
    group->setGeometry(OnPage(286, 57, 355, 205));
    group->setFont(systemFont);
    Register(Control::Step1_GroupBox, group);

    auto* inputPath = new PathLabel(group);
    inputPath->setGeometry(InGroup(297, 69, 333, 45));
    inputPath->setFont(smallFont);
    inputPath->setTextFormat(Qt::PlainText);
    // setPath, not setText, holds the full value; text() reads it back with path(), whatever the
    // label displays.
    inputPath->setPath(QStringLiteral("No database selected..."));
    inputPath->setWordWrap(true);
    inputPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Register(Control::Step1_InputPath, inputPath);

    auto* select = new QPushButton(QStringLiteral("Select..."), group);
    select->setGeometry(InGroup(550, 126, 80, 20));
    select->setFont(smallFont);
    select->setAutoDefault(false);
    Register(Control::Step1_SelectButton, select);
    connect(select, &QPushButton::clicked, this, [this] { mLogic->Step1_SelectButton_Action(); });

    auto* outputPath = new PathLabel(group);
    outputPath->setGeometry(InGroup(297, 166, 333, 45));
    outputPath->setFont(smallFont);
    outputPath->setTextFormat(Qt::PlainText);
    outputPath->setPath(QStringLiteral("No output database created..."));
    outputPath->setWordWrap(true);
    outputPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Register(Control::Step1_OutputPath, outputPath);

    auto* create = new QPushButton(QStringLiteral("Create..."), group);
    create->setGeometry(InGroup(550, 223, 80, 20));
    create->setFont(smallFont);
    create->setAutoDefault(false);
    Register(Control::Step1_CreateButton, create);
    connect(create, &QPushButton::clicked, this, [this] { mLogic->Step1_CreateButton_Action(); });

    Register(Control::Step1_Label2, MakeLabel(pages[0], OnPage(286, 274, 355, 20),
                                              QStringLiteral("Encryption key (optional):"), systemFont, true));
    auto* key = new QLineEdit(pages[0]);
    key->setGeometry(OnPage(286, 298, 355, 22));
    // Only the display is masked: QLineEdit::text() still returns the typed characters, and that
    // is what text() hands to the logic.
    key->setEchoMode(QLineEdit::Password);
    key->setFont(smallFont);
    key->setFrame(true);
    // Fixes the background to white whatever the system's colours are. The log on page 2 is given
    // this same palette.
    QPalette white = key->palette();
    white.setColor(QPalette::Base, Qt::white);
    key->setPalette(white);
    Register(Control::Step1_DatabaseKeyField, key);

    // ---- page 1: step 2 ----
    Register(Control::Step2_Label1,
             MakeLabel(pages[1], OnPage(297, 34, 227, 20), QStringLiteral("Tables found:"), systemFont, true));

    // Column 0 holds the name, column 1 the editable value, and column 2 is never displayed but
    // still has items that cell and setCell can reach.
    mTablesListbox = new QTableWidget(0, 3, pages[1]);
    mTablesListbox->setGeometry(OnPage(297, 80, 340, 316));
    mTablesListbox->setFont(smallFont);
    // The hidden header still governs the column widths, and the HeaderListBox above the list
    // draws the titles in its place.
    mTablesListbox->horizontalHeader()->hide();
    mTablesListbox->verticalHeader()->hide();
    mTablesListbox->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mTablesListbox->verticalHeader()->setDefaultSectionSize(24);
    // Column 0 takes what the others leave: in a list 340 wide, column 1 keeps 100 and column 0
    // gets about 240, less the frame and the scroll bar. Extra window width therefore goes to the
    // names.
    mTablesListbox->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mTablesListbox->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    mTablesListbox->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    mTablesListbox->horizontalHeader()->setMinimumSectionSize(0);
    mTablesListbox->setColumnWidth(1, 100);
    mTablesListbox->setColumnWidth(2, 0);
    mTablesListbox->setColumnHidden(2, true);
    mTablesListbox->setShowGrid(false);
    mTablesListbox->setWordWrap(false);
    // Long names often share their start and differ at the end ("..._2023", "..._2024").
    mTablesListbox->setTextElideMode(Qt::ElideMiddle);
    mTablesListbox->setAlternatingRowColors(false);
    mTablesListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTablesListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mTablesListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    mTablesListbox->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTablesListbox->setDragEnabled(false);
    // Column 1 is edited in place with one click; the other columns are read-only by their items.
    mTablesListbox->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                                    | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The view does not take ownership of a delegate; the parent argument is what gets it deleted
    // with the list.
    mTablesListbox->setItemDelegate(new BandDelegate(mTablesListbox));
    Register(Control::TablesListbox, mTablesListbox);
    FollowsEdges(mTablesListbox, mTablesListbox->geometry(), Edges::Grow);

    mTablesListboxHeader = new HeaderListBox(pages[1]);
    // The strip covers 59 to 81 and the list starts at 80, so the two overlap by one pixel and
    // show no gap. It widens by the same amount as the list, which keeps titles and columns in
    // line.
    mTablesListboxHeader->setGeometry(OnPage(297, 59, 340, 22));
    mTablesListboxHeader->setFont(smallFont);
    Register(Control::TablesListboxHeader, mTablesListboxHeader);
    FollowsEdges(mTablesListboxHeader, mTablesListboxHeader->geometry(), Edges::Widen);
    mTablesListboxHeader->SetHeader(QStringLiteral("Table, Max RowID"), mTablesListbox);
    // The header reads the column widths when it paints; repaint when the list's widths change
    // (the scroll bar appearing narrows the first column).
    connect(mTablesListbox->horizontalHeader(), &QHeaderView::sectionResized, mTablesListboxHeader,
            qOverload<>(&QWidget::update));

    QLabel* note = MakeLabel(pages[1], OnPage(297, 398, 340, 20), QStringLiteral("Click to edit Max RowID values"),
                             smallFont, false);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sampled point is at the note's middle height, 398 + 20 / 2 = 408. It is multiplied by
    // the device pixel ratio because the image is addressed in physical pixels: at a ratio of 2
    // the pixel read is (800, 816).
    QPalette noteColours = note->palette();
    noteColours.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    // Opaque, in the page's own colour at that height, so the note reads as part of the page.
    noteColours.setColor(QPalette::Window,
                         MainBackground().toImage().pixelColor(QPoint(400, 408) * MainBackground().devicePixelRatio()));
    note->setPalette(noteColours);
    // Without this Qt would not paint the Window colour set above, and the label would stay
    // transparent.
    note->setAutoFillBackground(true);
    Register(Control::NoteLabel, note);
    FollowsEdges(note, note->geometry(), Edges::MoveDownAndWiden);

    // ---- page 2: step 3 ----
    mLogArea = new LogView(pages[2]);
    mLogArea->setGeometry(OnPage(297, 27, 348, 385));
    mLogArea->setReadOnly(true);
    mLogArea->setFont(smallFont);
    mLogArea->setPalette(white);
    Register(Control::LogArea, mLogArea);
    FollowsEdges(mLogArea, mLogArea->geometry(), Edges::Grow);

    // A child of the client area, not of page 2, so that it can stand in the row of the Next
    // button. Switching pages does not hide it; its visibility has to be set separately. The row
    // keeps gaps of 10 pixels: 396 + 80 to 486, and 486 + 80 to 576.
    auto* saveLog = new QPushButton(QStringLiteral("Save Log..."), client);
    saveLog->setGeometry(486, 436, 80, 20);
    saveLog->setFont(systemFont);
    saveLog->setAutoDefault(false);
    saveLog->hide();
    Register(Control::SaveLogButton, saveLog);
    FollowsEdges(saveLog, saveLog->geometry(), Edges::Move);
    connect(saveLog, &QPushButton::clicked, this, [this] { mLogic->SaveLogButton_Action(); });

    auto* results = new QPushButton(QStringLiteral("Results..."), client);
    results->setGeometry(396, 436, 80, 20);
    results->setFont(systemFont);
    results->setAutoDefault(false);
    results->hide();
    Register(Control::ResultsButton, results);
    FollowsEdges(results, results->geometry(), Edges::Move);
    connect(results, &QPushButton::clicked, this, [this] { ShowResults(); });

    mPagePanels->setCurrentIndex(0);
}

// `design` is relative to the control's own parent and must be its place at the design size. The
// pointer is not owned, so the control has to live as long as resizes can arrive.
void MainWindowWidget::FollowsEdges(QWidget* control, QRect design, Edges edges)
{
    mFollowers.push_back({control, design, edges});
}

// Each place is worked out from the design rectangle, never from the current one, so repeated
// resizes do not add up rounding or drift. For a client area of 776 by 525, dx is 100 and dy is
// 50: Next moves to (676, 486) and the tables list grows to 440 by 366. Controls inside a page use
// the same dx and dy because the page area itself grows by exactly that much.
void MainWindowWidget::FollowEdges(QSize clientSize)
{
    // Clamped at zero, so an area smaller than the design never shrinks or pulls in a control.
    const int dx = std::max(0, clientSize.width() - kClientWidth);
    const int dy = std::max(0, clientSize.height() - kClientHeight);
    for (const Follower& f : mFollowers) {
        QRect r = f.design;
        switch (f.edges) {
        case Edges::Grow: r.setSize(r.size() + QSize(dx, dy)); break;
        case Edges::Widen: r.setWidth(r.width() + dx); break;
        case Edges::Move: r.translate(dx, dy); break;
        case Edges::MoveDownAndWiden:
            r.translate(0, dy);
            r.setWidth(r.width() + dx);
            break;
        }
        f.control->setGeometry(r);
    }
}

ResultsView* MainWindowWidget::resultsView() const { return mResults.data(); }

void MainWindowWidget::ShowResults()
{
    // The view is made once and then reused, so the account and the output path shown are those of
    // the first press. The database is opened through the callback, which asks the logic at the
    // time it is called.
    if (!mResults) {
        mResults = new ResultsView(
            mLogic->account, [this] { return mLogic->OpenOutputForReading(); }, mLogic->f2 ? Q(*mLogic->f2) : QString(),
            this);
    }
    mResults->show();
    mResults->raise();
    mResults->activateWindow();
}

// Null for an index outside the table and for a control that was not registered; the callers below
// test for it or use casts that accept null.
QWidget* MainWindowWidget::widget(Control c) const
{
    const auto index = static_cast<size_t>(c);
    return index < mControls.size() ? mControls[index] : nullptr;
}

QAction* MainWindowWidget::menuItem(const QString& identifier) const
{
    // menuWidget() is used because QMainWindow::menuBar() would create an empty menu bar when
    // there is none.
    QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar)
        return nullptr;
    for (QAction* top : bar->actions()) {
        if (top->objectName() == identifier)
            return top;
        // Looks at the top entries and the items directly in their menus. Items of deeper submenus
        // are not found.
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == identifier)
                    return item;
            }
        }
    }
    return nullptr;
}

// ---- WizardControls: user-interface thread ----

std::string MainWindowWidget::text(Control c) const
{
    QWidget* w = widget(c);
    QString value;
    // The order of the tests matters. LogView is also a QPlainTextEdit, so it must be tried first
    // for log() to be used, and PathLabel likewise comes before QLabel. An unknown or null widget
    // gives an empty string.
    if (auto* pathLabel = dynamic_cast<PathLabel*>(w))
        value = pathLabel->path();
    else if (auto* label = qobject_cast<QLabel*>(w))
        value = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        value = button->text();
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        value = field->text();
    else if (auto* log = dynamic_cast<LogView*>(w))
        value = log->log();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        value = area->toPlainText();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        value = group->title();
    return value.toStdString();
}

// Tests the classes in the same order as text(), and the two must be kept alike so that a value
// set here is read back from the same place. A widget of another class is left unchanged.
void MainWindowWidget::setText(Control c, const std::string& text)
{
    QWidget* w = widget(c);
    const QString value = Q(text);
    if (auto* pathLabel = dynamic_cast<PathLabel*>(w))
        pathLabel->setPath(value);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(value);
    else if (auto* field = qobject_cast<QLineEdit*>(w))
        field->setText(value);
    else if (auto* log = dynamic_cast<LogView*>(w))
        log->setLog(value);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        area->setPlainText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(value);
}

void MainWindowWidget::setVisible(Control c, bool visible)
{
    if (QWidget* w = widget(c))
        w->setVisible(visible);
}

void MainWindowWidget::setEnabled(Control c, bool enabled)
{
    if (QWidget* w = widget(c))
        w->setEnabled(enabled);
}

// Qt also reports a control as disabled while an ancestor is, so this gives false for the controls
// once closeEvent has disabled the whole window.
bool MainWindowWidget::isEnabled(Control c) const
{
    QWidget* w = widget(c);
    return w && w->isEnabled();
}

// Ignored for controls that are not progress bars. QProgressBar also ignores a value outside its
// range: 0 to 100 for StepBar, 0 to kProgressScale for RecoveringProgress.
void MainWindowWidget::setValue(Control c, int value)
{
    if (auto* bar = qobject_cast<QProgressBar*>(widget(c)))
        bar->setValue(value);
}

void MainWindowWidget::refresh(Control c)
{
    // repaint() draws at once, while update() would wait for the event loop, which does not run
    // while the caller is still busy on this thread.
    if (QWidget* w = widget(c); w && w->isVisible())
        w->repaint();
}

int MainWindowWidget::selectedPage() const { return mPagePanels->currentIndex(); }

void MainWindowWidget::selectPage(int page) { mPagePanels->setCurrentIndex(page); }

// Deletes the items along with the rows; the column count and widths stay, so addRow can fill the
// list again.
void MainWindowWidget::removeAllRows() { mTablesListbox->setRowCount(0); }

int MainWindowWidget::rowCount() const { return mTablesListbox->rowCount(); }

void MainWindowWidget::addRow(const std::string& column0)
{
    const int row = mTablesListbox->rowCount();
    mTablesListbox->insertRow(row);
    // Every column gets an item, even an empty one, because setCell changes existing items and
    // does nothing where there is none. The table owns the items once they are set.
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(column == 0 ? Q(column0) : QString());
        if (column == 0)
            item->setToolTip(Q(column0));  // the whole name, however it is elided
        // Replaces the default flags, which include editing, so that only column 1 can be edited.
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (column == 1)
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        mTablesListbox->setItem(row, column, item);
    }
}

std::string MainWindowWidget::cell(int row, int column) const
{
    const QTableWidgetItem* item = mTablesListbox->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

void MainWindowWidget::setCell(int row, int column, const std::string& text)
{
    if (QTableWidgetItem* item = mTablesListbox->item(row, column)) {
        item->setText(Q(text));
        // Keeps the tooltip equal to the name, as addRow set it.
        if (column == 0)
            item->setToolTip(Q(text));
    }
}

void MainWindowWidget::showMessage(const std::string& text) { WizardDialogs::ShowMessage(this, Q(text)); }

bool MainWindowWidget::askQuestion(const std::string& text, const std::string& yes, const std::string& no)
{
    return WizardDialogs::AskQuestion(this, Q(text), Q(yes), Q(no));
}

std::optional<std::string> MainWindowWidget::askOpenFile(const std::string& title)
{
    // Cancelling returns before the preference is written, so the remembered folder changes only
    // on a real choice. Choosing /data/a/x.db stores /data/a, which InputStartFolder offers next
    // time.
    auto chosen = WizardDialogs::AskOpenFile(this, Q(title), InputStartFolder());
    if (!chosen)
        return std::nullopt;
    shell::Pref::Write(kLastInputFolder, QDir::toNativeSeparators(QFileInfo(*chosen).absolutePath()));
    return chosen->toStdString();
}

// An empty `startFolder` falls back to the folder of the last input. The folder chosen here is not
// remembered, so saving does not change where the next open dialog starts.
std::optional<std::string> MainWindowWidget::askSaveFile(const std::string& title, const std::string& suggestedName,
                                                         const std::string& startFolder)
{
    const QString folder = startFolder.empty() ? InputStartFolder() : Q(startFolder);
    auto chosen = WizardDialogs::AskSaveFile(this, Q(title), Q(suggestedName), folder);
    if (!chosen)
        return std::nullopt;
    return chosen->toStdString();
}

void MainWindowWidget::quit()
{
    emit quitRequested();
    // Queued, so that the handler that asked returns first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// ---- window events ----

void MainWindowWidget::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Qt sends show events again when the window is restored or shown anew. The flag is set before
    // the call, so a further show event during Event_Open cannot start it a second time.
    if (!mOpened) {
        mOpened = true;
        mLogic->Event_Open();
    }
}

// The logic decides: true lets the window close, false means it still has work to finish.
void MainWindowWidget::closeEvent(QCloseEvent* event)
{
    if (mLogic->Event_Close()) {
        event->accept();
        return;
    }
    // A run is committing what it copied; the logic quits when it has. Meanwhile the window stays,
    // drawn and answering the event loop, but takes no input.
    event->ignore();
    // This is the window's own setEnabled, not the one that takes a Control; it disables the
    // children as well.
    QMainWindow::setEnabled(false);
}

// Keys arrive here only after the focused control has ignored them. When Event_CancelKey returns
// false, Escape goes on to the base class like other keys.
void MainWindowWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape that no control took (an open editor cancels its edit with it) cancels a run.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && mLogic->Event_CancelKey()) {
        return;
    }
    // NextStepButton is the window's default button: Return and Enter that no control took press it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The cast relies on BuildControls registering a QPushButton for this control. Visibility
        // is tested as well because click() would also press a hidden button; it emits clicked, so
        // the key takes the same path as the mouse.
        auto* next = static_cast<QPushButton*>(widget(Control::NextStepButton));
        if (next->isEnabled() && next->isVisible()) {
            next->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace ostrell::qt
