// MenuBar1: the program's one menu bar (File, Edit, Help), shared by App and the main window.
// Items are QActions whose objectName is their identifier (FileQuit, EditCopy, ...).
//
// The Edit commands act on the text control that has the keyboard focus (single-line fields,
// text areas, the help viewer); each is enabled only when that control can carry it out, and
// all are disabled when no text control has the focus.
#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;

namespace ostrell::shell {

class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    // The shared instance, built on first use (again after a window that adopted it is gone).
    static MenuBar1* instance();

    // The item (menu or command) with this identifier, searched through all levels; nullptr if none.
    QAction* MenuItem(const QString& identifier) const;

    // Brings the Edit items' enabled states in line with the focused widget. Runs by itself when
    // the focus moves and when the Edit menu opens.
    void UpdateEditItems();
    // The same for a given widget (null: no text control has the focus).
    void UpdateEditItemsFor(QWidget* focus);

    // The Edit commands, as the menu items run them, on the focused text control.
    enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };
    // Whether `widget` is a text control that can carry out `command` now.
    static bool CanEdit(QWidget* widget, EditCommand command);
    // Carries out `command` on `widget`; false when it is not a text control that can.
    static bool Edit(QWidget* widget, EditCommand command);

private:
    MenuBar1();
    void Build();
    QAction* AddItem(QMenu* menu, const char* identifier, const QString& caption, const QString& shortcut);

    static QPointer<MenuBar1> sInstance;
};

}  // namespace ostrell::shell
