#pragma once
// Rows of a combo box's drop-down list: a fixed height in unscaled pixels
// times the UI scale factor, text at the left and vertically centred.
#include <QStyledItemDelegate>

#include "recovery/ui/dialogs/FramelessDialog.h"

class PopupRowDelegate : public QStyledItemDelegate {
public:
    explicit PopupRowDelegate(QObject* parent, int rowHeight = 20) : QStyledItemDelegate(parent), m_rowHeight(rowHeight)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ScaledPixels(m_rowHeight));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }

private:
    int m_rowHeight;
};
