/*
 * Feeds a table view with the rows of one SQLite table, read forward in batches from a statement
 * that stays open between them. setTable finds the columns, builds the query with its optional
 * filter and reads the first batch inside a model reset; canFetchMore and fetchMore then carry on
 * from where the statement stands. Values are turned into text as they are read, so data answers
 * from memory without a query. The statement is dropped at the last row or on an error, and its
 * absence means that nothing more can be fetched.
 */
#include "wizard/qt/TableRowsModel.h"

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <sqlite3.h>

namespace ostrell::qt {
namespace {

// Longer values are cut in the cell; the tooltip shows more.
constexpr int kShownCharacters = 200;

std::string Quoted(const QString& name) { return DBModule::QuoteIdentifier(name.toStdString()); }

// A value on the one line of its cell: a line break would show only the value's first line, and
// a tab would push the rest away.
QString OneLine(const QString& text)
{
    // "a", CR LF, "b", tab, "c" becomes "a", one line-end sign, "b c"; a CR or LF standing alone
    // gets a sign of its own.
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;  // one sign for a CR LF
        if (c == u'\n' || c == u'\r')
            line += QChar(0x21B5);  // the sign for a line end
        else if (c == u'\t')
            line += u' ';
        else
            line += c;
    }
    return line;
}

}  // namespace

// The database must outlive the model, whose open statement runs on its connection.
TableRowsModel::TableRowsModel(Database& database, QObject* parent) : QAbstractTableModel(parent), mDatabase(database)
{
}

TableRowsModel::~TableRowsModel() = default;

bool TableRowsModel::setTable(const QString& name, const QString& filter)
{
    beginResetModel();
    mTable = name;
    mError.clear();
    mColumns.clear();
    mRows.clear();
    // The old statement goes before mFilter is overwritten below, because its bound text points
    // into that string.
    mStatement.reset();

    // The row id comes first where the table has one; a table without row ids refuses it.
    const std::string table = Quoted(name);
    // The probe is prepared but never stepped: it shows whether rowid is accepted and supplies the
    // column names. If the second form fails too, its message is the one reported.
    std::unique_ptr<PreparedStatement> probe = mDatabase.prepare("SELECT rowid, * FROM " + table);
    bool withRowid = probe->ok();
    if (!withRowid)
        probe = mDatabase.prepare("SELECT * FROM " + table);
    if (!probe->ok()) {
        mError = QString::fromStdString(probe->errorMessage());
        endResetModel();
        return false;
    }
    const int columns = probe->columnCount();
    std::string where;
    for (int i = 0; i < columns; ++i) {
        mColumns << QString::fromStdString(probe->columnName(i));
        // SQLite may report the name of an INTEGER PRIMARY KEY column for rowid, so the heading is
        // set by hand. The filter leaves this first column out here and tests it after the loop.
        if (i == 0 && withRowid)
            mColumns.back() = QStringLiteral("rowid");
        if (!filter.isEmpty() && !(i == 0 && withRowid)) {
            where += where.empty() ? " WHERE " : " OR ";
            where += "instr(lower(CAST(" + Quoted(mColumns.back()) + " AS TEXT)), lower(?1)) > 0";
        }
    }
    // The row id must match whole, while other columns match any part without regard to case: "12"
    // finds row id 12, but not 112 by this test. Every condition shares ?1, so a single bind
    // serves them all.
    if (!filter.isEmpty() && withRowid)
        where += (where.empty() ? " WHERE " : " OR ") + std::string("CAST(rowid AS TEXT) = ?1");
    probe.reset();

    const std::string select = std::string(withRowid ? "SELECT rowid, * FROM " : "SELECT * FROM ") + table + where
                               + (withRowid ? " ORDER BY rowid" : "");
    mStatement = mDatabase.prepare(select);
    // Bound without a copy: the text must live as long as the statement.
    mFilter = filter.toStdString();
    // With an empty filter the query has no ?1, so nothing is bound.
    if (!mStatement->ok() || (!filter.isEmpty() && mStatement->bindText(1, mFilter) != SQLITE_OK)) {
        mError = QString::fromStdString(mStatement->errorMessage());
        mStatement.reset();
        endResetModel();
        return false;
    }
    // Reading inside the reset lets the view see the first rows at once, with no rowsInserted
    // signal.
    mRows = readBatch();
    endResetModel();
    // An error while stepping also gives false, but the rows read before it stay in the model.
    return mError.isEmpty();
}

// Reads at most kBatch rows and leaves the statement on the last one, ready for the next call. A
// table of exactly kBatch rows keeps its statement open, and the following call returns an empty
// batch and drops it.
std::vector<std::vector<TableRowsModel::Cell>> TableRowsModel::readBatch()
{
    std::vector<std::vector<Cell>> rows;
    for (int read = 0; mStatement && read < kBatch; ++read) {
        const int rc = mStatement->step();
        if (rc != SQLITE_ROW) {
            // The message is taken before the statement that holds it is reset.
            if (rc != SQLITE_DONE)
                mError = QString::fromStdString(mStatement->errorMessage());
            mStatement.reset();
            break;
        }
        std::vector<Cell> row(static_cast<std::size_t>(mColumns.size()));
        for (int i = 0; i < mColumns.size(); ++i) {
            Cell& cell = row[static_cast<std::size_t>(i)];
            switch (mStatement->columnType(i)) {
            case SQLITE_NULL:
                cell.text = QStringLiteral("NULL");
                cell.null = true;
                break;
            // A blob shows only its size, as in "BLOB, 12 bytes".
            case SQLITE_BLOB: cell.text = QStringLiteral("BLOB, %1 bytes").arg(mStatement->columnBlob(i).size()); break;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: {
                const std::string_view text = mStatement->columnText(i);
                cell.text = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
                cell.number = true;
                break;
            }
            default: {
                const std::string_view text = mStatement->columnText(i);
                cell.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
                // A value of 200 characters stays whole; one of 201 keeps its first 200 and gains
                // an ellipsis.
                if (cell.text.size() > kShownCharacters)
                    cell.text = cell.text.left(kShownCharacters) + QChar(0x2026);
            }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int TableRowsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int TableRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mColumns.size());
}

QVariant TableRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Cell& cell = mRows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole: return OneLine(cell.text);
    case Qt::ToolTipRole: return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(cell.number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::ForegroundRole: return cell.null ? QVariant(QBrush(QColor(0x8C, 0x8C, 0x8C))) : QVariant();
    case Qt::FontRole:
        // Grey italics tell a real NULL from a text value that reads "NULL".
        if (cell.null) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    default: return {};
    }
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A column's whole name in its tooltip: a long one is cut in the header.
    if (role != Qt::DisplayRole && !(role == Qt::ToolTipRole && orientation == Qt::Horizontal))
        return {};
    if (orientation == Qt::Horizontal)
        return section < mColumns.size() ? QVariant(mColumns[section]) : QVariant();
    // Row headings count from 1.
    return section + 1;
}

Qt::ItemFlags TableRowsModel::flags(const QModelIndex& index) const
{
    // Only looked at: selectable for copying, never editable.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TableRowsModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && mStatement; }

void TableRowsModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !mStatement)
        return;
    std::vector<std::vector<Cell>> batch = readBatch();
    // An empty batch means the end or an error; inserting it would announce a range whose last row
    // lies before its first.
    if (batch.empty())
        return;
    const int first = rowCount();
    // The last index is inclusive: 3 rows added to 100 are announced as 100 to 102. The
    // announcement must come before mRows grows.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(batch.size()) - 1);
    mRows.insert(mRows.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    endInsertRows();
}

}  // namespace ostrell::qt
