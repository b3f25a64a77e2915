/*
 * Puts a bar with two option buttons into a menu, filled from the shared OtherOptionList: the
 * entries in slots 2 and 3 stand on the bar, while slot 1 is the one on the panel. A click on a
 * button trades its entry with the panel's, refills both buttons and emits EntryPicked. The list
 * is the one record of who sits where; the buttons just mirror it and must be refilled after a
 * change. createWidget makes the buttons, so it has to run before UpdateEntries.
 */
#include "recovery/ui/home/myCustomWidgetAction.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/home/NavigationTables.h"
#include "recovery/ui/home/OtherOptions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

using namespace NavTables;

namespace {

// The two halves mirror each other: 10px on the outer corners and 1px where they meet the
// separator, so together they look like one rounded bar.
const QString kLeftRadii = QStringLiteral("border-top-left-radius: 10px;border-bottom-left-radius: 10px;"
                                          "border-top-right-radius: 1px;border-bottom-right-radius: 1px;");
const QString kRightRadii = QStringLiteral("border-top-left-radius: 1px;border-bottom-left-radius: 1px;"
                                           "border-top-right-radius: 10px;border-bottom-right-radius: 10px;");

QString PlainBarSheet(const char* colour, bool left)
{
    return QStringLiteral("QPushButton{background-color: %1; border: 0px;%2}")
        .arg(QLatin1String(colour), left ? kLeftRadii : kRightRadii);
}

// Normal, hover and pressed states use the same image, so the bar itself does not react to the
// pointer; the entry's picture shows the hover instead. One arg() call fills all three %2 markers.
QString ImageBarSheet(const char* image, bool left)
{
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;%1}"
                          "QPushButton{border-image: url(%2);}"
                          "QPushButton:hover { border-image: url(%2)}"
                          "QPushButton:pressed { border-image: url(%2);}")
        .arg(left ? kLeftRadii : kRightRadii, QLatin1String(image));
}

} // namespace

myCustomWidgetAction::myCustomWidgetAction(QObject* parent) : QWidgetAction(parent) {}

QWidget* myCustomWidgetAction::createWidget(QWidget* parent)
{
    // One bar per action: its buttons are the ones the slots fill. (Qt asks
    // createWidget for every container the action is added to.)
    if (pContainer)
        return nullptr;
    pContainer = new QFrame(parent);
    pContainer->setObjectName(QStringLiteral("OtherOptionsBar"));
    // An entry's slot decides its side, whatever its place in the list. If no entry has slot 2 or
    // 3, that button stays null, which is why the layout code below tests both.
    for (const OtherOptionEntry& entry : OtherOptionList()) {
        if (entry.nSlotIndex != 2 && entry.nSlotIndex != 3)
            continue;
        auto* button = new MenuItemsButton(pContainer);
        const bool left = entry.nSlotIndex == 2;
        (left ? pOption1Button : pOption2Button) = button;
        // Runs before the signals are connected, so the button already carries its option id when
        // it can first be clicked.
        FillButton(button, entry.nSlotIndex, entry.nOptionId);
        if (left) {
            connect(button, &MenuItemsButton::OnMouseEnter, this, &myCustomWidgetAction::OnOption1MouseEnter);
            connect(button, &MenuItemsButton::OnMouseLeave, this, &myCustomWidgetAction::OnOption1MouseLeave);
            connect(button, &MenuItemsButton::OnItemClicked, this, &myCustomWidgetAction::OnOption1Clicked);
        } else {
            connect(button, &MenuItemsButton::OnMouseEnter, this, &myCustomWidgetAction::OnOption2MouseEnter);
            connect(button, &MenuItemsButton::OnMouseLeave, this, &myCustomWidgetAction::OnOption2MouseLeave);
            connect(button, &MenuItemsButton::OnItemClicked, this, &myCustomWidgetAction::OnOption2Clicked);
        }
    }
    m_separator = new QLabel(pContainer);
    m_separator->setFixedSize(kPopupSeparatorWidth, kPopupSeparatorHeight);
    m_separator->setScaledContents(true);
    // Under an unknown theme the separator stays without a picture but keeps its fixed size, so
    // the buttons do not move together.
    if (const char* folder = ThemeFolder(gApp.nThemeCode))
        m_separator->setPixmap(
            QPixmap(QStringLiteral(":/images/Res/%1/img_OtherOptionsSeperator.png").arg(QLatin1String(folder))));

    auto* grid = new QGridLayout(pContainer);
    if (pOption1Button)
        grid->addWidget(pOption1Button, 0, 0);
    grid->addWidget(m_separator, 0, 1);
    if (pOption2Button)
        grid->addWidget(pOption2Button, 0, 2);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    pContainer->setAttribute(Qt::WA_TranslucentBackground);
    return pContainer;
}

// Gives a button its entry in the plain, unselected look. The slots treat the id that arrives with
// a button's signal as an option id, so id and picture must be changed together.
void myCustomWidgetAction::FillButton(MenuItemsButton* button, uint32_t slot, uint32_t id)
{
    SetEntryPicture(button, id, false);
    SetEntryText(button, id);
    button->SetSlotIndex(slot);
    button->SetOptionId(id);
}

void myCustomWidgetAction::SetEntryPicture(MenuItemsButton* button, uint32_t id, bool selected)
{
    // An unknown id, a missing button or an unknown theme leaves the old picture in place.
    const EntryRow* row = EntryOf(id);
    if (!button || !row || !ThemeFolder(gApp.nThemeCode))
        return;
    const QString path = OptionPicturePath(row->imageBase, true, selected, gApp.nThemeCode);
    // A pixmap does not tell which file it came from, so the path is kept beside it as a property.
    button->m_pIconLabel->setProperty("picturePath", path);
    button->m_pIconLabel->setPixmap(QPixmap(path));
}

void myCustomWidgetAction::SetEntryText(MenuItemsButton* button, uint32_t id)
{
    const EntryRow* row = EntryOf(id);
    if (!button || !row)
        return;
    const QString text = QCoreApplication::translate("CustomRecoveryOptionWidget", row->text);
    QLabel* label = button->m_pTextLabel;
    const QFontMetrics metrics(label->font());
    // The label's font and width must be final by now, as both decide the cut. In a label 100
    // pixels wide, a text of 130 is shortened with an ellipsis and shown whole in the tooltip.
    if (metrics.horizontalAdvance(text) > label->width()) {
        label->setToolTip(text);
        label->setText(metrics.elidedText(text, Qt::ElideRight, label->width()));
    } else {
        // Clears the tooltip of an earlier, longer text, which would otherwise stay on the button.
        label->setToolTip(QString());
        label->setText(text);
    }
    // Carries the full text even when the label shows a shortened one.
    button->setAccessibleName(text);
}

// Swaps the picked entry with the one on the panel. With A in slot 1, B in 2 and C in 3, picking C
// puts C in slot 1 and A in 3, while B stays. An id that is not in the list changes no slot, but
// the buttons are still refilled and the signal still goes out.
void myCustomWidgetAction::Pick(unsigned int id)
{
    // Looked up before a slot changes; afterwards two entries would hold slot 1 for a moment and
    // the search could find the picked one.
    OtherOptionEntry* onPanel = OtherOptionInSlot(1);
    const uint32_t panelId = onPanel ? onPanel->nOptionId : 0;
    for (OtherOptionEntry& picked : OtherOptionList()) {
        if (picked.nOptionId != id)
            continue;
        const uint32_t slot = picked.nSlotIndex;
        picked.nSlotIndex = 1;
        // The address test skips the picked entry itself, so picking the one already on the panel
        // leaves it in slot 1. It relies on OtherOptionList giving the same list at each call.
        for (OtherOptionEntry& other : OtherOptionList())
            if (other.nOptionId == panelId && &other != &picked) {
                other.nSlotIndex = slot;
                break;
            }
        break;
    }
    UpdateEntries();
    // Sent last, so receivers find the new slots in the list and the buttons already refilled.
    emit EntryPicked();
}

// Both buttons must exist here, because FillButton writes the slot and id without testing for
// null.
void myCustomWidgetAction::UpdateEntries()
{
    for (const OtherOptionEntry& entry : OtherOptionList()) {
        if (entry.nSlotIndex == 2)
            FillButton(pOption1Button, 2, entry.nOptionId);
        else if (entry.nSlotIndex == 3)
            FillButton(pOption2Button, 3, entry.nOptionId);
    }
}

// Reloads the pictures for the current theme and leaves texts, slots and ids alone. Unlike
// UpdateEntries it may run before createWidget, since SetEntryPicture tests for a missing button.
void myCustomWidgetAction::UpdateEntryIcons()
{
    for (const OtherOptionEntry& entry : OtherOptionList()) {
        if (entry.nSlotIndex == 2)
            SetEntryPicture(pOption1Button, entry.nOptionId, false);
        else if (entry.nSlotIndex == 3)
            SetEntryPicture(pOption2Button, entry.nOptionId, false);
    }
}

// Measures the text again as well, because a translation can be too long where the former one
// fitted. A missing button is skipped by SetEntryText.
void myCustomWidgetAction::RetranslateEntries()
{
    for (const OtherOptionEntry& entry : OtherOptionList()) {
        if (entry.nSlotIndex == 2)
            SetEntryText(pOption1Button, entry.nOptionId);
        else if (entry.nSlotIndex == 3)
            SetEntryText(pOption2Button, entry.nOptionId);
    }
}

// Themes 1 and 2 give the bar one colour on whatever page; theme 3 looks the page up in
// kPopupBars. Since the theme is read here, the call must be repeated after a theme change to
// recolour the bar.
void myCustomWidgetAction::SetCurrentPage(uint32_t pageId)
{
    nCurrentPage = pageId;
    QString left, right;
    switch (gApp.nThemeCode) {
    case 2:
        left = PlainBarSheet("#3A3A3A", true);
        right = PlainBarSheet("#3A3A3A", false);
        break;
    case 1:
        left = PlainBarSheet("#ECE8E8", true);
        right = PlainBarSheet("#ECE8E8", false);
        break;
    case 3:
        for (const PopupBarRow& row : kPopupBars) {
            if (row.page != pageId)
                continue;
            // An empty image name means the page has a plain blue bar instead of a picture.
            if (*row.image) {
                left = ImageBarSheet(row.image, true);
                right = ImageBarSheet(row.image, false);
            } else {
                left = PlainBarSheet("#3B6FA1", true);
                right = PlainBarSheet("#3B6FA1", false);
            }
        }
        break;
    default: break;
    }
    // A page without a bar of its own keeps the last one.
    if (!left.isEmpty()) {
        if (pOption1Button)
            pOption1Button->setStyleSheet(left);
        if (pOption2Button)
            pOption2Button->setStyleSheet(right);
    }
    // Runs even when the sheets were left as they were, because the text colour depends on the
    // theme and not on the page.
    SetTextPalette();
}

void myCustomWidgetAction::SetTextPalette()
{
    const int theme = gApp.nThemeCode;
    // Themes 2 and 3 get white text, theme 1 the dark grey 67, and an unknown theme black.
    const int grey = theme == 3 || theme == 2 ? 255 : theme == 1 ? 67 : 0;
    const QBrush brush(QColor(grey, grey, grey, 255), Qt::SolidPattern);
    for (MenuItemsButton* button : {pOption1Button, pOption2Button}) {
        if (!button)
            continue;
        // Starts from the label's own palette so that its other roles survive. The three groups
        // get the same brush, which keeps the text from changing colour when the menu is inactive
        // or the button disabled.
        QPalette palette = button->m_pTextLabel->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::WindowText, brush);
            palette.setBrush(group, QPalette::ButtonText, brush);
        }
        button->m_pTextLabel->setPalette(palette);
    }
}

// Entering shows the selected picture and leaving restores the plain one. The id comes with the
// signal, so the slots need no look at the list. Both click slots end in Pick, where the id alone
// decides and the side does not matter.
void myCustomWidgetAction::OnOption1MouseEnter(unsigned int id) { SetEntryPicture(pOption1Button, id, true); }
void myCustomWidgetAction::OnOption1MouseLeave(unsigned int id) { SetEntryPicture(pOption1Button, id, false); }
void myCustomWidgetAction::OnOption1Clicked(unsigned int id) { Pick(id); }
void myCustomWidgetAction::OnOption2MouseEnter(unsigned int id) { SetEntryPicture(pOption2Button, id, true); }
void myCustomWidgetAction::OnOption2MouseLeave(unsigned int id) { SetEntryPicture(pOption2Button, id, false); }
void myCustomWidgetAction::OnOption2Clicked(unsigned int id) { Pick(id); }

#include "moc_myCustomWidgetAction.cpp"
