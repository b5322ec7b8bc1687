// AboutBox: the window of "&About Ostrell": the program icon, name, version and release stage, the
// makers with their web and mail links, the versions of the SQLite library and of the access layer,
// and the legal notice. One shared instance; it deletes itself when closed, and the next command
// builds it (and fills its labels) afresh.
#pragma once

#include "shell/Utils.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

namespace ostrell::shell {

// A label that opens an address when pressed. The press is passed on unhandled, so the label takes
// no further mouse events for that click.
class AboutLinkLabel : public QLabel {
    Q_OBJECT
public:
    AboutLinkLabel(const QString& text, QString url, QWidget* parent);
    const QString& url() const { return mUrl; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString mUrl;
};

class AboutBox : public QWidget {
    Q_OBJECT
public:
    // Builds the window for the given version numbers, visible and centred on the main screen.
    explicit AboutBox(const Utils::VersionNumbers& version = Utils::ThisRelease(), QWidget* parent = nullptr);

    // The shared instance: the open About box, or a new one when none is open.
    static AboutBox* Instance();
    // The open About box, or nullptr.
    static AboutBox* Existing();
    // The "&About Ostrell" command: shows the shared instance modeless and brings it to the front.
    static AboutBox* ShowShared();

    // The program icon in 1x, 2x and 3x, loaded from the resources once and kept.
    static const QIcon& MainIcon();

private:
    // Opening handlers: each fills a placeholder of its label once, when the window is built.
    void MainVersion_Open();
    void StaticText11_Open();
    void ComponentVersion_Open();

    QLabel* AddLabel(const char* name, const QRect& geometry, const QFont& font, const char* colour,
                     const QString& text);

    Utils::VersionNumbers mVersion;
    QLabel* MainVersion = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* ComponentVersion = nullptr;

    static QPointer<AboutBox> sInstance;
};

}  // namespace ostrell::shell
