#pragma once
// One-call message boxes: each builds a box in the colours of the current
// page, centres it in a rectangle, fills its text and runs it modally. They
// return when the user has closed the box.
#include <QString>
#include <cstdint>

class ExtendedMediumMessageDlg;
class ExtendedSmallMessageDlg;
class QRect;
class QWidget;

// Heading (Roboto 11 pt bold), one paragraph break, a second one when
// spacing > 1, then the body (Roboto 10 pt); text area aligned left and top.
void ShowMediumMessageCompact(uint32_t iconKind, const QString& title, const QString& heading,
                              const QString& body, int spacing, const QRect& rect, QWidget* parent);

// An empty first paragraph, the heading, two paragraph breaks, the body; text
// area aligned left and vertically centred.
void ShowMediumMessage(uint32_t iconKind, const QString& title, const QString& heading, const QString& body,
                       const QRect& rect, QWidget* parent);

// The filling steps of ShowMediumMessage and ShowSmallMessage, for callers
// that run the box themselves.
void FillMediumMessage(ExtendedMediumMessageDlg& box, const QString& title, const QString& heading,
                       const QString& body);
void FillSmallMessage(ExtendedSmallMessageDlg& box, const QString& title, const QString& text, int layout);

// Layout 100: an empty first paragraph, the text, OK and view-details shown.
// Layout below 3: an empty first paragraph, the text, only OK shown. Any
// other layout: the text alone, only OK shown.
void ShowSmallMessage(uint32_t iconKind, const QString& title, const QString& text, int layout,
                      const QRect& rect, QWidget* parent);

// Raises every visible floating window of GlobalApp::lstOpenPopups above the
// main window, with its repaints held while it is raised.
void RaiseOpenPopups();

#include <functional>

// Asks the user from any thread. `ask` runs on the user-interface thread and
// writes its answer through the pointer, which starts at -1 (a box closed
// without an answer leaves it there). A worker thread waits in a blocking
// queued call until `ask` has returned; on the user-interface thread `ask`
// runs at once.
int AskOnUiThread(const std::function<void(int* answer)>& ask);
