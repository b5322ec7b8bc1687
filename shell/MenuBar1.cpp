/*
 * Builds the application's menu bar and carries out the Edit commands on whichever text widget has
 * the focus. Items are created with an identifier as their object name, and all later access, from
 * here or from the application object, finds them by that name. CanEdit() holds the rules for what
 * a widget allows; it decides both which items are enabled and whether Edit() acts. The enabled
 * states are refreshed at construction, when the focus moves and when the Edit menu opens.
 */
#include "shell/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ostrell::shell {

QPointer<MenuBar1> MenuBar1::sInstance;

// The bar is created without a parent, so a window has to adopt it or someone has to delete it;
// App's destructor does so for a bar it still holds. After destruction the guarded pointer is null
// and the next call builds a new bar.
MenuBar1* MenuBar1::instance()
{
    if (!sInstance)
        sInstance = new MenuBar1();
    return sInstance;
}

MenuBar1::MenuBar1() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MenuBar1"));
    Build();
    // Uses the widget passed with the signal as the new focus; it is null when the focus leaves
    // the application, which disables the Edit items.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { UpdateEditItemsFor(now); });
    UpdateEditItems();
}

// A caption of "-" makes a separator and ignores the shortcut. The identifier becomes the object
// name that MenuItem() searches for, so renaming one here breaks the lookups that use it.
QAction* MenuBar1::AddItem(QMenu* menu, const char* identifier, const QString& caption, const QString& shortcut)
{
    QAction* item = nullptr;
    if (caption == QLatin1String("-")) {
        item = menu->addSeparator();
    } else {
        item = menu->addAction(caption);
        if (!shortcut.isEmpty())
            item->setShortcut(QKeySequence(shortcut));
    }
    item->setObjectName(QString::fromLatin1(identifier));
    return item;
}

void MenuBar1::Build()
{
    QMenu* file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenuPopup"));
    // The popup and the action that opens it are separate objects with separate names; MenuItem()
    // compares the action's name, so "FileMenu" is found and "FileMenuPopup" is not.
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    // Opt-in, remembered by the main window in the preferences.
    AddItem(file, "FileRecoverDeletedRows", QStringLiteral("Recover &Deleted Rows"), {})->setCheckable(true);
    AddItem(file, "UntitledMenu2", QStringLiteral("-"), {});
    QAction* quit = AddItem(file, "FileQuit", QStringLiteral("E&xit"), {});
    // The role lets Qt move the item to the application menu on macOS; the About item below is
    // marked for the same reason.
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenuPopup"));
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    // Separator rows carry a command merely to fill the field; the loop skips them before
    // connecting anything.
    const struct {
        const char* identifier;
        const char* caption;
        const char* shortcut;
        EditCommand command;
    } editItems[] = {
        {"EditUndo", "&Undo", "Ctrl+Z", EditCommand::Undo},
        {"UntitledMenu1", "-", "", EditCommand::Undo},
        {"EditCut", "Cu&t", "Ctrl+X", EditCommand::Cut},
        {"EditCopy", "&Copy", "Ctrl+C", EditCommand::Copy},
        {"EditPaste", "&Paste", "Ctrl+V", EditCommand::Paste},
        {"EditClear", "&Delete", "", EditCommand::Clear},
        {"UntitledMenu0", "-", "", EditCommand::Undo},
        {"EditSelectAll", "Select &All", "Ctrl+A", EditCommand::SelectAll},
    };
    for (const auto& entry : editItems) {
        QAction* item =
            AddItem(edit, entry.identifier, QString::fromLatin1(entry.caption), QString::fromLatin1(entry.shortcut));
        if (item->isSeparator())
            continue;
        // Copied because the lambda outlives both the loop variable and the local table.
        const EditCommand command = entry.command;
        // The focus widget is looked up when the item is triggered, so the command reaches the
        // field in use at that moment.
        connect(item, &QAction::triggered, this, [command] { Edit(QApplication::focusWidget(), command); });
    }
    // Selection, undo history and clipboard can change while the focus stays put, so the states
    // are worked out again just before the menu is seen.
    connect(edit, &QMenu::aboutToShow, this, &MenuBar1::UpdateEditItems);

    QMenu* help = addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenuPopup"));
    help->menuAction()->setObjectName(QStringLiteral("HelpMenu"));
    AddItem(help, "HelpReportabugtoKimbrel", QStringLiteral("Report a bug to Kimbrel..."), {});
    AddItem(help, "HelpOstrellHelp", QStringLiteral("Ostrell Help"), {});
    AddItem(help, "UntitledSeparator", QStringLiteral("-"), {});
    QAction* about = AddItem(help, "HelpAboutOstrell", QStringLiteral("&About Ostrell"), {});
    about->setMenuRole(QAction::AboutRole);
}

// Searches the bar's own entries and the items directly inside their menus, not deeper submenus.
// The first match wins, so identifiers must be unique; an unknown one gives nullptr.
QAction* MenuBar1::MenuItem(const QString& identifier) const
{
    for (QAction* top : actions()) {
        if (top->objectName() == identifier)
            return top;
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == identifier)
                    return item;
            }
        }
    }
    return nullptr;
}

void MenuBar1::UpdateEditItems() { UpdateEditItemsFor(QApplication::focusWidget()); }

void MenuBar1::UpdateEditItemsFor(QWidget* focus)
{
    const struct {
        const char* identifier;
        EditCommand command;
    } items[] = {
        {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},     {"EditCopy", EditCommand::Copy},
        {"EditPaste", EditCommand::Paste}, {"EditClear", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll},
    };
    for (const auto& item : items) {
        if (QAction* action = MenuItem(QString::fromLatin1(item.identifier))) {
            action->setEnabled(CanEdit(focus, item.command));
        }
    }
}

namespace {

bool ClipboardHasText()
{
    // The clipboard may offer no data object at all, and an empty string counts as nothing to
    // paste.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

}  // namespace

// Decides from the widget's present state and changes nothing. A read-only field with a selection
// still allows Copy and Select All but refuses Undo, Cut, Paste and Delete. A null widget fails
// all three casts and gives false.
bool MenuBar1::CanEdit(QWidget* widget, EditCommand command)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        const bool writable = !field->isReadOnly() && field->isEnabled();
        // A masked field never gives its text away.
        const bool revealable = field->echoMode() == QLineEdit::Normal;
        switch (command) {
        case EditCommand::Undo: return writable && field->isUndoAvailable();
        case EditCommand::Cut: return writable && revealable && field->hasSelectedText();
        case EditCommand::Copy: return revealable && field->hasSelectedText();
        case EditCommand::Paste: return writable && ClipboardHasText();
        // Unlike Cut, this does not ask for `revealable`: deleting masked text puts nothing on the
        // clipboard.
        case EditCommand::Clear: return writable && field->hasSelectedText();
        case EditCommand::SelectAll: return !field->text().isEmpty();
        }
        return false;
    }
    if (auto* area = qobject_cast<QTextEdit*>(widget)) {
        const bool writable = !area->isReadOnly() && area->isEnabled();
        const bool selection = area->textCursor().hasSelection();
        switch (command) {
        case EditCommand::Undo: return writable && area->document()->isUndoAvailable();
        case EditCommand::Cut: return writable && selection;
        case EditCommand::Copy: return selection;
        // The editor judges the clipboard itself here, since what it accepts depends on its own
        // settings and not just on plain text being present.
        case EditCommand::Paste: return writable && area->canPaste();
        case EditCommand::Clear: return writable && selection;
        case EditCommand::SelectAll: return !area->document()->isEmpty();
        }
        return false;
    }
    // QPlainTextEdit does not derive from QTextEdit, so the cast above misses it and the same
    // rules are repeated for it.
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
        const bool writable = !area->isReadOnly() && area->isEnabled();
        const bool selection = area->textCursor().hasSelection();
        switch (command) {
        case EditCommand::Undo: return writable && area->document()->isUndoAvailable();
        case EditCommand::Cut: return writable && selection;
        case EditCommand::Copy: return selection;
        case EditCommand::Paste: return writable && area->canPaste();
        case EditCommand::Clear: return writable && selection;
        case EditCommand::SelectAll: return !area->document()->isEmpty();
        }
        return false;
    }
    return false;
}

// Returns true only when the command was passed to the widget. The state is checked again because
// it may have changed since the menu items were last updated.
bool MenuBar1::Edit(QWidget* widget, EditCommand command)
{
    if (!CanEdit(widget, command))
        return false;
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        switch (command) {
        case EditCommand::Undo: field->undo(); break;
        case EditCommand::Cut: field->cut(); break;
        case EditCommand::Copy: field->copy(); break;
        case EditCommand::Paste: field->paste(); break;
        // del() would remove the character after the cursor if nothing were selected; CanEdit()
        // has already made sure that there is a selection.
        case EditCommand::Clear: field->del(); break;
        case EditCommand::SelectAll: field->selectAll(); break;
        }
        return true;
    }
    // Removes the selection without touching the clipboard, which cut() would overwrite.
    // textCursor() returns a copy, so the cursor is handed back after the edit; `auto` lets one
    // lambda serve both editor classes.
    auto removeSelection = [](auto* area) {
        QTextCursor cursor = area->textCursor();
        cursor.removeSelectedText();
        area->setTextCursor(cursor);
    };
    if (auto* area = qobject_cast<QTextEdit*>(widget)) {
        switch (command) {
        case EditCommand::Undo: area->undo(); break;
        case EditCommand::Cut: area->cut(); break;
        case EditCommand::Copy: area->copy(); break;
        case EditCommand::Paste: area->paste(); break;
        case EditCommand::Clear: removeSelection(area); break;
        case EditCommand::SelectAll: area->selectAll(); break;
        }
        return true;
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
        switch (command) {
        case EditCommand::Undo: area->undo(); break;
        case EditCommand::Cut: area->cut(); break;
        case EditCommand::Copy: area->copy(); break;
        case EditCommand::Paste: area->paste(); break;
        case EditCommand::Clear: removeSelection(area); break;
        case EditCommand::SelectAll: area->selectAll(); break;
        }
        return true;
    }
    // CanEdit() has already refused every other kind of widget, so this only completes the
    // function.
    return false;
}

}  // namespace ostrell::shell
