#pragma once
// Combo boxes the user only picks from, drawn as editable ones so that their
// text can be centred: the line edit is read-only and covers most of the
// box. Made with MakePickListCombo, a press on that text opens the list as a
// press on the arrow does (a read-only line edit would swallow it), and the
// box takes the keyboard focus by click and by Tab (F4 or Alt+Down then
// opens the list, the arrow keys step through it, Escape closes it).
#include <Qt>

class QComboBox;

void MakePickListCombo(QComboBox* combo, Qt::Alignment textAlignment);
