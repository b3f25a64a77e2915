#include "recovery/ui/dialogs/PickListCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Watches the line edit of one combo box (a child of the box, so it goes
// with it).
class OpenListOnPress final : public QObject {
public:
    explicit OpenListOnPress(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        setObjectName(QLatin1String(kName));
    }
    static constexpr const char* kName = "OpenListOnPress";

protected:
    // Only mouse events are looked at: the line edit sends others while the
    // box is being destroyed, when the box must not be touched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton && m_combo->isEnabled() && !m_combo->view()->isVisible()) {
                // The box is pressed on its arrow instead: it then opens the
                // list the way it does for the arrow, so that the release of
                // this press (which the open list takes) keeps it open.
                const QPoint arrow = ArrowCentre();
                QMouseEvent onArrow(QEvent::MouseButtonPress, arrow, m_combo->mapToGlobal(arrow), Qt::LeftButton,
                                    Qt::LeftButton, press->modifiers());
                QCoreApplication::sendEvent(m_combo, &onArrow);
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // No text selection in a box one only picks from.
            return true;
        default:
            return false;
        }
    }

private:
    QPoint ArrowCentre() const
    {
        QStyleOptionComboBox option;
        option.initFrom(m_combo);
        option.editable = true;
        option.frame = m_combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect arrow =
            m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_combo);
        return arrow.isValid() ? arrow.center() : QPoint(m_combo->width() - 2, m_combo->height() / 2);
    }

    QComboBox* m_combo;
};

} // namespace

void MakePickListCombo(QComboBox* combo, Qt::Alignment textAlignment)
{
    if (!combo->isEditable())
        combo->setEditable(true);
    QLineEdit* edit = combo->lineEdit();
    // The line edit, made after the controls that follow the box, stands at
    // the end of the window's focus chain. Its focus goes to the box, so Qt
    // takes it for the box there: Shift+Tab from the first control lands on
    // the box and passes over every control after it, and a tab order set
    // later moves all that lies between the box and its edit. Right after
    // the box it is part of the box's stop. (Moved while it is no proxy of
    // the box: Qt's own step takes a proxied child for its box's last part.)
    edit->setFocusProxy(nullptr);
    QWidget::setTabOrder(combo, edit);
    edit->setFocusProxy(combo);
    edit->setReadOnly(true);
    edit->setAlignment(textAlignment);
    edit->setFont(combo->font());
    edit->setCursor(Qt::ArrowCursor); // no text cursor over a text one cannot edit
    combo->setFocusPolicy(Qt::StrongFocus);
    if (!combo->findChild<QObject*>(QLatin1String(OpenListOnPress::kName), Qt::FindDirectChildrenOnly))
        edit->installEventFilter(new OpenListOnPress(combo));
}
