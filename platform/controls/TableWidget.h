#pragma once

#include "platform/controls/TableSource.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTreeView>
#include <functional>
#include <memory>

namespace platform {

class TableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void showSource(std::shared_ptr<const TableSource> source);
    void reset();
    void changeRow(int row);
    const TableSource* source() const { return m_source.get(); }

private:
    std::shared_ptr<const TableSource> m_source;
    int m_rows = 0;
    int m_columns = 0;
};

// The headings: clicked with the mouse, or reached with Tab, one chosen with Left and Right and
// clicked with Space or Enter.
class TableHeading : public QHeaderView {
public:
    explicit TableHeading(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    int m_chosen = 0;
};

// A flat tree view: its heading takes focus and clicks, the rows are all one height.
class TableWidget : public QTreeView {
public:
    TableWidget(QWidget* parent, unsigned style);

    TableModel& table() { return m_model; }
    std::function<void(int column)> onHeadingClick;
    std::function<void()> onCopy;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TableModel m_model;
};

} // namespace platform
