#pragma once
// How assistive technology sees a file-type table: Qt's own view of a table
// offers its items but leaves the size editors and remove cells on them out
// of reach. A table marked here shows the widgets it holds and then one check
// box per row, named by the row's type, extension and size; its Toggle
// action ticks the row as a click on its box does. The current row of a
// focused table is the focused one, a selected row the selected one.
class QTableWidget;

// Once per table, before it is first shown.
void ExposeFileTypeTable(QTableWidget* table);
// Tells assistive technology that the current row of the focused table has
// the focus.
void AnnounceCurrentRow(QTableWidget* table);
