/*
 * Builds the fixed-size About window from absolutely placed labels, two clickable links and a
 * painted icon, and manages its one shared instance. The constructor first creates the labels with
 * numbered markers in their texts, then the opening handlers swap the markers for version strings,
 * and only then is the window placed and shown. The shared instance is held by a guarded pointer
 * and deletes itself on close, so the next request finds the pointer empty and constructs a new
 * window.
 */
#include "shell/AboutBox.h"

#include "engine/Database.h"
#include "reporting/WindowFonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

namespace ostrell::shell {

// QPointer turns null by itself when the box is destroyed, which is how Instance() and Existing()
// notice that it was closed.
QPointer<AboutBox> AboutBox::sInstance;

namespace {

// The box's sizes are given for a 72-dpi layout, so they are pixel sizes (see WindowFonts.h).
QFont SystemFont(int size, bool bold) { return ostrell::fonts::WindowFont(size, bold); }

QFont SmallSystemFont(bool bold) { return ostrell::fonts::SmallSystemFont(bold); }

// The picture area that shows MainIcon from its top-left corner; nothing when the picture is missing.
class IconCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QIcon& icon = AboutBox::MainIcon();
        const QList<QSize> sizes = icon.availableSizes();
        if (sizes.isEmpty())
            return;
        // The first size listed is used as the logical size, and the screen's pixel ratio is
        // passed separately, so a 2x screen can get a denser pixmap that covers the same area.
        const QSize logical = sizes.first();
        QPainter painter(this);
        painter.drawPixmap(QPoint(0, 0), icon.pixmap(logical, devicePixelRatioF()));
    }
};

// Works on a copy of the widget's own palette, so its other colour roles stay as they were.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Fills one named marker and leaves a text without it unchanged. QString::arg() would instead pick
// the lowest-numbered marker left, which ties the result to the order of the calls.
void ReplaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

}  // namespace

AboutLinkLabel::AboutLinkLabel(const QString& text, QString url, QWidget* parent)
    : QLabel(text, parent), mUrl(std::move(url))
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void AboutLinkLabel::mousePressEvent(QMouseEvent* event)
{
    // A link the platform cannot open changes nothing here; the box stays open either way.
    QDesktopServices::openUrl(QUrl(mUrl));
    event->ignore();
}

const QIcon& AboutBox::MainIcon()
{
    // The lambda runs on the first call only. Densities that are not in the resources are skipped;
    // if none is found the icon stays empty for the rest of the run, and IconCanvas then paints
    // nothing.
    static const QIcon icon = [] {
        QIcon loaded;
        // Each density registered explicitly: the toolkit picks the one that suits the screen.
        for (const char* file : {":/images/MainIcon.png", ":/images/MainIcon@2x.png", ":/images/MainIcon@3x.png"}) {
            if (QFile::exists(file))
                loaded.addFile(file);
        }
        return loaded;
    }();
    return icon;
}

AboutBox::AboutBox(const Utils::VersionNumbers& version, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      mVersion(version)
{
    setObjectName("AboutBox");
    setWindowTitle("About Ostrell");
    setFixedSize(609, 281);

    // Every child gets this window as its parent, which deletes it; the label members are plain
    // pointers that own nothing.
    auto* canvas = new IconCanvas(this);
    canvas->setObjectName("Canvas1");
    canvas->setGeometry(29, 20, 208, 206);

    AddLabel("StaticText81", {315, 14, 159, 20}, SystemFont(15, true), "#424242", "Ostrell");
    MainVersion = AddLabel("MainVersion", {361, 33, 74, 20}, SystemFont(11, false), "#424242", "Version %1");
    StaticText11 = AddLabel("StaticText11", {437, 33, 56, 20}, SystemFont(11, false), "#FF0000", "%1");
    AddLabel("StaticText1", {314, 61, 226, 20}, SmallSystemFont(true), "#424242",
             QString::fromStdString(Utils::MakerTeamCaption()));
    AddLabel("StaticText8", {361, 82, 84, 20}, SmallSystemFont(false), "#424242",
             QString::fromStdString(Utils::AuthorName()));

    const QString email = QString::fromStdString(Utils::AuthorEmail());
    auto* mail = new AboutLinkLabel("(" + email + ")", "mailto:" + email, this);
    mail->setObjectName("StaticText12");
    mail->setGeometry(443, 82, 145, 20);
    mail->setFont(SmallSystemFont(false));
    SetTextColour(mail, QColor(0x00, 0x67, 0xEA));

    const QString web = QString::fromStdString(Utils::MakerWebAddress());
    QString shown = web;
    // Only the visible text loses its scheme; the link keeps the full address, which openUrl()
    // needs to choose a browser.
    shown.remove(QRegularExpression("^https?://"));
    auto* site = new AboutLinkLabel(shown, web, this);
    site->setObjectName("StaticText14");
    site->setGeometry(361, 101, 138, 20);
    site->setFont(SmallSystemFont(false));
    SetTextColour(site, QColor(0x00, 0x67, 0xEA));

    AddLabel("StaticText6", {314, 133, 226, 20}, SmallSystemFont(true), "#424242", "Components version:");
    // This text is a template: ComponentVersion_Open() looks for exactly these markers, so the two
    // must be changed together.
    ComponentVersion = AddLabel("ComponentVersion", {361, 154, 237, 83}, SmallSystemFont(false), "#424242",
                                "SQLite Library version: %4\nSQLite Plugin version: %1\n%6");
    ComponentVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ComponentVersion->setWordWrap(true);

    auto* separator = new QFrame(this);
    separator->setObjectName("Separator1");
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(28, 239, 570, 4);

    QLabel* legal = AddLabel("StaticText4", {29, 251, 569, 18}, SystemFont(11, true), "#424242",
                             QString::fromStdString(Utils::MakerLegalNotice()));
    legal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    legal->setWordWrap(true);

    // These handlers read the label members, which are null until the AddLabel() calls above have
    // run.
    MainVersion_Open();
    StaticText11_Open();
    ComponentVersion_Open();

    // Without a screen the position is left to the platform. Otherwise half the box is subtracted
    // from the centre of the usable area: with 1920 x 1040 at the origin, (959, 519) minus (304,
    // 140) puts the box at (655, 379).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

// Sets the defaults shared by the plain labels, including literal text without markup. Callers
// that need wrapping or top alignment change the returned label afterwards.
QLabel* AboutBox::AddLabel(const char* name, const QRect& geometry, const QFont& font, const char* colour,
                           const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(label, QColor(colour));
    return label;
}

// The label's current text serves as the template, so the marker is used up by the first call and
// a new version would need a new box.
void AboutBox::MainVersion_Open()
{
    QString text = MainVersion->text();
    ReplaceFirst(text, "%1", QString::fromStdString(Utils::NumericVersion(mVersion)));
    MainVersion->setText(text);
}

void AboutBox::StaticText11_Open()
{
    QString text = StaticText11->text();
    ReplaceFirst(text, "%1", QString::fromStdString(Utils::StageMarker(mVersion)));
    StaticText11->setText(text);
}

void AboutBox::ComponentVersion_Open()
{
    QString text = ComponentVersion->text();
    ReplaceFirst(text, "%1", QString::fromStdString(ostrell::Database::layerVersion()));
    ReplaceFirst(text, "%4", QString::fromStdString(ostrell::Database::sqliteVersion()));
    ReplaceFirst(text, "%6", QString());
    ComponentVersion->setText(text);
}

AboutBox* AboutBox::Instance()
{
    if (!sInstance) {
        sInstance = new AboutBox;
        // Set here and not in the constructor, so a box constructed directly is not deleted when
        // it is closed.
        sInstance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return sInstance;
}

AboutBox* AboutBox::Existing() { return sInstance; }

AboutBox* AboutBox::ShowShared()
{
    // Instance() may return a box that is already open but minimised or covered, so raising
    // handles the stacking order and activating asks for the keyboard focus.
    AboutBox* box = Instance();
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

}  // namespace ostrell::shell
