// TableRowsModel: the rows of one table of a database, read-only, read as the view scrolls to
// them (a table of millions of rows opens at once). A filter keeps the rows in which some value
// holds a text, in any letter case. A cell shows its value on one line (line breaks drawn as a
// sign), its tooltip the value as it is. User-interface thread only.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace ostrell {
class Database;
class PreparedStatement;
}  // namespace ostrell

namespace ostrell::qt {

class TableRowsModel : public QAbstractTableModel {
public:
    // `database` must outlive the model.
    explicit TableRowsModel(Database& database, QObject* parent = nullptr);
    ~TableRowsModel() override;

    // Shows table `name`, its rows kept by `filter` ("" keeps all). False, and no rows, when the
    // table cannot be read; error() then says why.
    bool setTable(const QString& name, const QString& filter = QString());
    QString table() const { return mTable; }
    QString error() const { return mError; }
    // True once every row the filter keeps has been read.
    bool complete() const { return !mStatement; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Rows read per fetch.
    static constexpr int kBatch = 256;

private:
    // A value as the view shows it, and whether it is NULL (drawn apart) or a number (aligned on
    // the right, so that its digits line up).
    struct Cell {
        QString text;
        bool null = false;
        bool number = false;
    };
    // The next rows of the statement, at most kBatch; the statement goes once it has no more.
    std::vector<std::vector<Cell>> readBatch();

    Database& mDatabase;
    QString mTable;
    QString mError;
    QStringList mColumns;
    std::string mFilter;                            // bound to mStatement
    std::unique_ptr<PreparedStatement> mStatement;  // null once every row was read
    std::vector<std::vector<Cell>> mRows;
};

}  // namespace ostrell::qt
