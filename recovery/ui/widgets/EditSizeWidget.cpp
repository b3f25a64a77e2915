#include "recovery/ui/widgets/EditSizeWidget.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/PickListCombo.h"
#include "recovery/ui/dialogs/PopupRowDelegate.h"
#include "recovery/ui/widgets/ControlTables.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <climits>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

using namespace ControlTables;


int EditSizeWidgetS(int value)
{
    return ScaledPixels(value);
}


// The list style of the theme's lists that every drop-down shares.
QString SharedListSheet()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return gApp.strStyleSheets[110];
    case 2: return gApp.strStyleSheets[111];
    case kLight: return gApp.strStyleSheets[112];
    default: return QString();
    }
}

MyButton* MakeButton(QWidget* parent, int side)
{
    auto* button = new MyButton(parent);
    button->setFixedSize(EditSizeWidgetS(side), EditSizeWidgetS(side));
    return button;
}

} // namespace

EditSizeWidget::EditSizeWidget(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);

    m_pEditButton = MakeButton(this, kEditButton);
    m_pEditButton->setFlat(true);
    m_pEditButton->setIconSize(QSize(EditSizeWidgetS(kEditButtonIcon), EditSizeWidgetS(kEditButtonIcon)));
    m_pEditButton->setAccessibleName(tr("Edit size"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pEditButton, 0, 0);
    grid->setColumnMinimumWidth(3, EditSizeWidgetS(kEditGap));
    grid->setColumnMinimumWidth(5, EditSizeWidgetS(kEditGap));

    ApplyTheme();

    connect(m_pEditButton, &QPushButton::clicked, this, qOverload<>(&EditSizeWidget::OnEditSizeClicked));
    connect(m_pEditButton, &MyButton::MousePressed, this, &EditSizeWidget::ButtonPressed);
}

void EditSizeWidget::MakeOpenParts()
{
    if (m_pSizeEdit)
        return;
    const QFont font(QStringLiteral("Roboto"), kEditFontPoint);

    m_pSizeEdit = new QLineEdit(this);
    m_pSizeEdit->hide();
    m_pSizeEdit->setFixedWidth(EditSizeWidgetS(kSizeFieldWidth));
    m_pSizeEdit->setAlignment(Qt::AlignRight);
    m_pSizeEdit->setFont(font);
    // Whole numbers: a size is never negative.
    m_pSizeEdit->setValidator(new QIntValidator(0, INT_MAX, m_pSizeEdit));
    m_pSizeEdit->setMaxLength(kSizeFieldMaxLength);
    m_pSizeEdit->setAccessibleName(tr("Size"));

    m_pUnitBox = new QComboBox(this);
    m_pUnitBox->hide();
    m_pUnitBox->setFixedWidth(EditSizeWidgetS(kUnitBoxWidth));
    m_pUnitBox->setAttribute(Qt::WA_TranslucentBackground);
    m_pUnitBox->setFont(font);
    m_pUnitBox->addItem(tr("KB"));
    m_pUnitBox->addItem(tr("MB"));
    MakePickListCombo(m_pUnitBox, Qt::AlignHCenter | Qt::AlignBottom);
    m_pUnitBox->setAccessibleName(tr("Unit"));
    QAbstractItemView* list = m_pUnitBox->view();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new PopupRowDelegate(list, kUnitRowHeight));
    if (QWidget* popup = list->window()) {
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        popup->setAttribute(Qt::WA_TranslucentBackground);
    }

    m_pCancelButton = MakeButton(this, kEditSmallButton);
    m_pCancelButton->hide();
    m_pCancelButton->setToolTip(tr("Cancel"));
    m_pCancelButton->setAccessibleName(tr("Cancel"));
    m_pApplyButton = MakeButton(this, kEditSmallButton);
    m_pApplyButton->hide();
    m_pApplyButton->setToolTip(tr("Apply changes"));
    m_pApplyButton->setAccessibleName(tr("Apply changes"));

    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(m_pSizeEdit, 0, 1);
    grid->addWidget(m_pUnitBox, 0, 2);
    grid->addWidget(m_pApplyButton, 0, 4);
    grid->addWidget(m_pCancelButton, 0, 6);
    // Tab goes through the parts in the row's order, as if they had been
    // made with the pencil.
    QWidget::setTabOrder(m_pEditButton, m_pSizeEdit);
    QWidget::setTabOrder(m_pSizeEdit, m_pUnitBox);
    QWidget::setTabOrder(m_pUnitBox, m_pApplyButton);
    QWidget::setTabOrder(m_pApplyButton, m_pCancelButton);

    ApplyOpenPartsTheme(DialogTheme::ImageFolder());

    connect(m_pCancelButton, &QPushButton::clicked, this, qOverload<>(&EditSizeWidget::OnCancelClicked));
    connect(m_pApplyButton, &QPushButton::clicked, this, qOverload<>(&EditSizeWidget::OnApplyClicked));
    connect(m_pCancelButton, &MyButton::MousePressed, this, &EditSizeWidget::ButtonPressed);
    connect(m_pApplyButton, &MyButton::MousePressed, this, &EditSizeWidget::ButtonPressed);
    connect(m_pUnitBox, qOverload<int>(&QComboBox::activated), this, &EditSizeWidget::OnComboItemChanged);
    connect(m_pUnitBox->lineEdit(), &QLineEdit::selectionChanged, this,
            &EditSizeWidget::OnComboSizeSelectionChanged);

    m_pSizeEdit->installEventFilter(this);
    m_pUnitBox->installEventFilter(this);
    m_pUnitBox->lineEdit()->installEventFilter(this);
    list->installEventFilter(this);
}

QLineEdit* EditSizeWidget::SizeField()
{
    MakeOpenParts();
    return m_pSizeEdit;
}

QComboBox* EditSizeWidget::UnitBox()
{
    MakeOpenParts();
    return m_pUnitBox;
}

MyButton* EditSizeWidget::CancelButton()
{
    MakeOpenParts();
    return m_pCancelButton;
}

MyButton* EditSizeWidget::ApplyButton()
{
    MakeOpenParts();
    return m_pApplyButton;
}

void EditSizeWidget::SetOpen(bool open)
{
    if (!open && !m_pSizeEdit) {
        m_pEditButton->show();
        return;
    }
    MakeOpenParts();
    // The keyboard in the editor stays in it: on the field as it opens, on
    // the pencil as it closes (a hidden focus would go to the next row).
    QWidget* focus = QApplication::focusWidget();
    const bool keys = focus && isAncestorOf(focus);
    const QList<QWidget*> parts{m_pSizeEdit, m_pUnitBox, m_pCancelButton, m_pApplyButton};
    if (open) {
        for (QWidget* w : parts)
            w->setVisible(true);
        if (keys)
            m_pSizeEdit->setFocus(Qt::OtherFocusReason);
        m_pEditButton->setVisible(false);
    } else {
        m_pEditButton->setVisible(true);
        if (keys)
            m_pEditButton->setFocus(Qt::OtherFocusReason);
        for (QWidget* w : parts)
            w->setVisible(false);
    }
}

bool EditSizeWidget::IsOpen() const
{
    return m_pEditButton->isHidden();
}

void EditSizeWidget::ApplyTheme()
{
    const QString folder = DialogTheme::ImageFolder();
    m_pEditButton->setStyleSheet(folder.isEmpty() ? QString() : QString::fromLatin1(kEditSizeButtonSheet).arg(folder));
    if (m_pSizeEdit)
        ApplyOpenPartsTheme(folder);
}

void EditSizeWidget::ApplyOpenPartsTheme(const QString& folder)
{
    if (folder.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(m_pCancelButton), static_cast<QWidget*>(m_pApplyButton),
                           static_cast<QWidget*>(m_pSizeEdit), static_cast<QWidget*>(m_pUnitBox)})
            w->setStyleSheet(QString());
        return;
    }
    m_pCancelButton->setStyleSheet(
        QString::fromLatin1(gApp.nThemeCode == kVibrant ? kEditCancelSheetVibrant : kEditCancelSheet).arg(folder));
    m_pApplyButton->setStyleSheet(QString::fromLatin1(kEditApplySheet).arg(folder));
    m_pSizeEdit->setStyleSheet(QLatin1String(kSizeFieldSheet));
    m_pUnitBox->setStyleSheet(
        QString::fromLatin1(kUnitBoxSheet).arg(folder, ScaledSizeText(gApp.fScaleFactor, kUnitArrow)));
    m_pUnitBox->view()->setStyleSheet(
        QLatin1String(gApp.nThemeCode == kLight ? kUnitListSheetLight : kUnitListSheet) + SharedListSheet());
}

void EditSizeWidget::SetGroupAndRow(char groupId, ushort row)
{
    m_nGroupId = groupId;
    m_nRow = row;
}

void EditSizeWidget::OnEditSizeClicked()
{
    emit OnItemClicked(m_nGroupId, m_nRow);
}

void EditSizeWidget::OnCancelClicked()
{
    emit OnCancelClicked(m_nGroupId, m_nRow);
}

void EditSizeWidget::OnApplyClicked()
{
    emit OnApplyClicked(m_nGroupId, m_nRow);
}

void EditSizeWidget::LeaveUnitBox()
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_pUnitBox, &leave);
    // The hover look follows the under-mouse mark, which a sent leave event
    // does not clear; the next real entry sets it again.
    m_pUnitBox->setAttribute(Qt::WA_UnderMouse, false);
    m_pUnitBox->repaint();
}

void EditSizeWidget::OnComboItemChanged(int)
{
    LeaveUnitBox();
}

void EditSizeWidget::OnComboSizeSelectionChanged()
{
    if (m_pUnitBox->lineEdit()->hasSelectedText())
        m_pUnitBox->lineEdit()->deselect();
}

void EditSizeWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    emit MouseEnter();
}

void EditSizeWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    emit MouseLeave();
}

void EditSizeWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    emit MousePressed();
}

bool EditSizeWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The unit box's text part takes the presses on it, so it is watched too.
    if (!m_pUnitBox)
        return QFrame::eventFilter(watched, event);
    // Return in the size field applies it, Escape there or on the unit box
    // (its list closed) cancels.
    if (event->type() == QEvent::KeyPress && IsOpen()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_pSizeEdit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            OnApplyClicked();
            return true;
        }
        if (key == Qt::Key_Escape && (watched == m_pSizeEdit || watched == m_pUnitBox)) {
            OnCancelClicked();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_pSizeEdit || watched == m_pUnitBox || watched == m_pUnitBox->lineEdit())) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            RaiseOpenPopups();
    } else if (event->type() == QEvent::FocusOut && watched == m_pUnitBox->view() && m_pUnitBox->view()->isVisible()) {
        m_pUnitBox->hidePopup();
        LeaveUnitBox();
    }
    return QFrame::eventFilter(watched, event);
}

#include "moc_EditSizeWidget.cpp"
