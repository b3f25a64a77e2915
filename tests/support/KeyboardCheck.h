#pragma once
// The keyboard check of the galleries: a shown window walked as a keyboard
// user walks it, by key events sent through the application (Tab, Shift+Tab,
// the arrows inside a group of radio buttons, Escape, Return), with what a
// screen reader reads of each control; and its visible texts compared with
// those of the same window in English. Each finding names the program, the
// page, the language, the control and the rule it breaks:
//   KEYS Fennolite results-done de: QPushButton "PreviewBtn0" (Preview): not reached by Tab
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QLocale>
#include <QMultiHash>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace AgTest {

// The languages the repair programs' keyboard checks walk, as language types
// (0 to 10: EN, DE, FR, IT, ES, JA, CN, KO, DU, BR, HI): those that
// AG_KEYS_LANGUAGES names ("fr,ko,hi"), after English, whose texts the
// others are compared with; without it English, German and Japanese.
inline std::vector<int> KeyCheckLanguageTypes()
{
    static const char* const kCodes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    const QString named = qEnvironmentVariable("AG_KEYS_LANGUAGES");
    if (named.trimmed().isEmpty())
        return {0, 1, 5};
    std::vector<int> types{0};
    for (const QString& code : named.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (int type = 1; type < int(std::size(kCodes)); ++type)
            if (code.trimmed().compare(QLatin1String(kCodes[type]), Qt::CaseInsensitive) == 0
                && std::find(types.begin(), types.end(), type) == types.end())
                types.push_back(type);
    return types;
}

struct KeyCheckPage {
    QString program;  // "Ambergleam", "Fennolite", "Corvidane"
    QString page;     // the gallery's name of the page
    QString language; // the folder code: "en", "de", "ja", ...
    // A dialog closes by Escape from each of its stops and Return presses a
    // button of it.
    bool dialog = false;
    // A window of the program: a screen reader reads it as a dialog or a
    // window.
    bool window = false;
    // A dialog of work under way (a save, a search) that one key must not
    // end: Escape does what its Stop does and asks first, with a question
    // of the dialog's own (a dialog it is the parent of), whose Escape
    // keeps the work going and the dialog open.
    bool escapeAsks = false;
};

namespace keycheck {

inline QString Finding(const KeyCheckPage& page, const QString& control, const QString& rule)
{
    return QStringLiteral("KEYS %1 %2 %3: %4: %5").arg(page.program, page.page, page.language, control, rule);
}

inline QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

inline QString Describe(QWidget* w)
{
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text();
    if (text.isEmpty())
        text = AccessibleName(w);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 40)
        text = text.left(39) + QChar(0x2026);
    return QStringLiteral("%1 \"%2\" (%3)").arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

// Shown in WINDOW: visible up to it, of a size one can see, and (a cell's
// widget) inside the part of its list that shows.
inline bool Shown(QWidget* w, QWidget* window)
{
    if (w->window() == window ? !w->isVisibleTo(window) : !w->isVisible())
        return false;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p) {
            const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().intersects(r))
                return false;
        }
    }
    return true;
}

inline bool Sees(QWidget* w)
{
    return w->width() >= 4 && w->height() >= 4;
}

// A control a person acts on: a button, a list, a field, a choice, a tab,
// a slider that is not a scroll bar, or a widget a screen reader reads as a
// button or a link (a clickable tile or label).
inline bool IsControl(QWidget* w)
{
    if (qobject_cast<QScrollBar*>(w) || qobject_cast<QHeaderView*>(w) || qobject_cast<QMenu*>(w))
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QTabBar*>(p))
            return false; // the parts of a compound control
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w)
        || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w)
        || qobject_cast<QTabBar*>(w))
        return true;
    if (auto* edit = qobject_cast<QTextEdit*>(w))
        return !edit->isReadOnly() || (edit->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return !edit->isReadOnly();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return false;
    const QAccessible::Role role = iface->role();
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton
           || role == QAccessible::Link || role == QAccessible::PageTab;
}

inline bool TakesTab(QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Whether W belongs to WINDOW: inside it, or inside a window of its own
// that WINDOW owns (a floating panel, a popup it opened).
inline bool InWindow(QWidget* w, QWidget* window)
{
    for (QObject* o = w; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

inline QWidget* FocusIn(QWidget* window)
{
    QWidget* f = QApplication::focusWidget();
    return f && InWindow(f, window) ? f : nullptr;
}

inline void Activate(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// A key press and release as the window system sends it, to the widget that
// has the focus (or to the window when none has it); while a popup is open,
// to the popup, which holds the keyboard.
inline void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* to = FocusIn(window);
    if (QWidget* popup = QApplication::activePopupWidget())
        to = popup->focusWidget() ? popup->focusWidget() : popup;
    QTest::keyClick(to ? to : window, key, modifiers);
    QApplication::processEvents();
}

// The widget that takes the focus from FROM going forward (or back) along
// the focus chain, as Tab would: for leaving a widget that keeps Tab.
inline QWidget* NextStop(QWidget* window, QWidget* from, bool forward)
{
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (InWindow(w, window) && TakesTab(w) && w->isEnabled() && Shown(w, window) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

// While it lives, any other modal window or popup that opens is closed at
// once (a button pressed by the check may open one and wait for it).
class OtherWindowsClosed {
public:
    explicit OtherWindowsClosed(QWidget* window) : m_window(window)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_answering)
                return;
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_window) {
                auto* d = qobject_cast<QDialog*>(modal);
                if (d && ownQuestion && d->parentWidget() == m_window) {
                    m_answering = true;
                    ownQuestion(d);
                    m_answering = false;
                    if (!d->isVisible())
                        return;
                }
                if (d)
                    d->reject();
                else
                    modal->close();
            }
        });
        m_timer.start();
    }

    // While set, a modal dialog of the window's own (the window is its
    // parent) is handed to it first; one still open after it is closed.
    std::function<void(QDialog*)> ownQuestion;

private:
    QWidget* m_window;
    QTimer m_timer;
    bool m_answering = false;
};

// The group of a radio button whose members the arrows walk: its button
// group, else its parent when it is exclusive by itself; null for another.
inline QObject* RadioGroup(QWidget* w)
{
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (!radio)
        return nullptr;
    if (radio->group())
        return radio->group();
    return radio->autoExclusive() ? radio->parentWidget() : nullptr;
}

// The objects a screen reader meets from WINDOW, and the controls it meets
// that are no widget (a list row's press, as a button).
struct Exposed {
    QSet<QObject*> objects;
    QList<QAccessibleInterface*> virtualControls;
};

inline Exposed ExposedFrom(QWidget* window)
{
    Exposed exposed;
    QList<QAccessibleInterface*> queue{QAccessible::queryAccessibleInterface(window)};
    for (int seen = 0; !queue.isEmpty() && seen < 20000; ++seen) {
        QAccessibleInterface* at = queue.takeFirst();
        if (!at || !at->isValid() || at->state().invisible)
            continue;
        if (at->object())
            exposed.objects.insert(at->object());
        else if ((at->role() == QAccessible::Button || at->role() == QAccessible::PushButton
                  || at->role() == QAccessible::Link)
                 && at->actionInterface() && !at->actionInterface()->actionNames().isEmpty())
            exposed.virtualControls << at;
        for (int i = 0; i < at->childCount(); ++i)
            queue << at->child(i);
    }
    return exposed;
}

// The control as its window shows it, with a margin of 3 pixels round it:
// a focus frame drawn over it or round it (by another widget) is in it.
inline QImage Look(QWidget* w)
{
    QWidget* window = w->window();
    const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(at.adjusted(-3, -3, 3, 3) & window->rect()).toImage();
}

// Whether the control drawn with the focus (FOCUSED) differs clearly from
// it drawn without (UNFOCUSED): a line at least half as long as the
// control's shorter side of pixels whose colour changed by a quarter of the
// range or more (a faint dotted rectangle on a light ground is not).
inline bool ClearMark(const QImage& unfocused, const QImage& focused)
{
    if (unfocused.size() != focused.size())
        return true;
    const QImage a = unfocused.convertToFormat(QImage::Format_RGB32);
    const QImage b = focused.convertToFormat(QImage::Format_RGB32);
    int strong = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                    std::abs(qBlue(p[x]) - qBlue(q[x]))});
            strong += d >= 64 ? 1 : 0;
        }
    }
    return strong >= std::max(8, std::min(a.width(), a.height()) / 2);
}

struct Ring {
    QList<QWidget*> stops; // in the order reached, the first one first
    QStringList findings;
};

// Tab (or Shift+Tab) round the window from no focus: the stops it reaches,
// a widget that keeps Tab (a trap, left by the focus chain to go on) and
// Tab leaving the window.
inline Ring WalkRing(QWidget* window, const KeyCheckPage& page, bool forward, int limit,
                     const std::function<void(QWidget*)>& atStop = {})
{
    Ring ring;
    const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    if (QWidget* f = FocusIn(window))
        f->clearFocus();
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (int i = 0; i < limit; ++i) {
        Key(window, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* at = FocusIn(window);
        if (!at) {
            ring.findings << Finding(page, last ? Describe(last) : QStringLiteral("the window"),
                                     key + QStringLiteral(" leaves the window or gives the focus to nothing"));
            return ring;
        }
        if (at == last && ring.stops.size() == 1 && !NextStop(window, at, forward))
            return ring;
        if (at == last) {
            ring.findings << Finding(page, Describe(at), key + QStringLiteral(" does not leave it (a keyboard trap)"));
            QWidget* next = NextStop(window, at, forward);
            if (!next)
                return ring;
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            QApplication::processEvents();
            at = FocusIn(window);
            if (!at)
                return ring;
        }
        if (at == first)
            return ring;
        if (!first)
            first = at;
        if (!ring.stops.contains(at)) {
            ring.stops << at;
            if (atStop)
                atStop(at);
        }
        last = at;
    }
    ring.findings << Finding(page, QStringLiteral("the window"), key + QStringLiteral(" never comes round"));
    return ring;
}

} // namespace keycheck

// The findings of the keyboard rules on WINDOW (shown): every enabled
// control reached by Tab and by Shift+Tab (a radio button of a group also by
// the arrows from the one Tab reaches), Tab leaving every list, each Tab stop
// seen and named and drawn otherwise with the focus than without it; a dialog
// closed by Escape from each stop (one of work under way asking first), a
// button pressed by Return, and read as a dialog. A modal window that WINDOW
// opened is met first, as a dialog.
inline QStringList KeyboardFindings(QWidget* window, const KeyCheckPage& page)
{
    using namespace keycheck;
    QStringList findings;
    // A modal window that WINDOW opened over itself (the summary at the end
    // of a job) takes the keys while it shows: the user meets it first, as a
    // dialog of its own, and WINDOW once it is closed.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isWindow() || !w->isVisible() || w->windowModality() == Qt::NonModal)
            continue;
        QPointer<QWidget> open(w);
        KeyCheckPage over = page;
        over.dialog = over.window = true;
        findings << KeyboardFindings(w, over);
        if (open && open->isVisible())
            open->close();
        QApplication::processEvents();
        break;
    }
    Activate(window);
    if (!window->isActiveWindow()) {
        findings << Finding(page, QStringLiteral("the window"), QStringLiteral("does not become active"));
        return findings;
    }
    if (page.dialog || page.window) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
        if (role != QAccessible::Dialog && role != QAccessible::Window && role != QAccessible::AlertMessage)
            findings << Finding(
                page, Describe(window),
                QStringLiteral("a screen reader reads the window as role %1, not as a dialog").arg(int(role)));
    }
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsControl(w) && w->isEnabled() && Shown(w, window) && Sees(w))
            controls << w;
    // The control that has the focus as the window opens (before any key:
    // no Tab has marked the window as walked by the keyboard yet).
    QWidget* opening = FocusIn(window);
    if (opening && opening != window && !IsControl(opening))
        opening = nullptr;
    const QImage openingLook = opening ? Look(opening) : QImage();
    // Each control as it is drawn without the focus.
    if (QWidget* f = FocusIn(window))
        f->clearFocus();
    QApplication::processEvents();
    QHash<QWidget*, QImage> unfocused;
    for (QWidget* w : controls)
        unfocused.insert(w, Look(w));

    if (opening && (page.dialog || page.window) && unfocused.contains(opening)
        && !ClearMark(unfocused.value(opening), openingLook))
        findings << Finding(page, Describe(opening),
                            QStringLiteral("has the focus as the window opens, with no clear mark"));
    // A page with nothing to act on (a picture, a text) has no ring.
    if (controls.isEmpty())
        return findings;
    const int limit = 3 * int(controls.size()) + 20;
    QSet<QWidget*> marked;
    Ring forward = WalkRing(window, page, true, limit, [&](QWidget* at) {
        if (!Sees(at) || !Shown(at, window))
            findings << Finding(
                page, Describe(at),
                QStringLiteral("a Tab stop that cannot be seen (%1x%2)").arg(at->width()).arg(at->height()));
        if (AccessibleName(at).isEmpty())
            findings << Finding(page, Describe(at), QStringLiteral("a Tab stop without an accessible name"));
        const QImage focused = Look(at);
        if (unfocused.contains(at) && !ClearMark(unfocused.value(at), focused)) {
            findings << Finding(page, Describe(at), QStringLiteral("shows no clear focus mark"));
            // With AG_KEYS_SHOTS=FOLDER the control's picture is kept there.
            const QString shots = qEnvironmentVariable("AG_KEYS_SHOTS");
            if (!shots.isEmpty())
                focused.save(QStringLiteral("%1/%2-%3-%4-%5.png")
                                 .arg(shots, page.program, page.page, page.language, at->objectName()));
        }
    });
    findings << forward.findings;
    Ring backward = WalkRing(window, page, false, limit);
    findings << backward.findings;
    const Exposed exposed = ExposedFrom(window);

    // A radio button of a group is reached by the arrows from the member
    // Tab reaches: the arrow that points at it (Right for the next of a row,
    // Down for the next of a column).
    QSet<QWidget*> byArrows;
    for (QWidget* stop : forward.stops) {
        QObject* group = RadioGroup(stop);
        if (!group)
            continue;
        stop->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            for (int i = 0; i < 12; ++i) {
                Key(window, key);
                if (QWidget* at = FocusIn(window); at && RadioGroup(at) == group)
                    byArrows.insert(at);
            }
        }
    }
    for (QWidget* w : controls) {
        if (forward.stops.contains(w) || byArrows.contains(w))
            continue;
        // A list whose rows are controls of their own (a tile per drive) is
        // reached through them; one that takes no focus and has no rows
        // offers nothing to act on.
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (std::any_of(forward.stops.cbegin(), forward.stops.cend(),
                            [w](QWidget* stop) { return w->isAncestorOf(stop); }))
                continue;
            if (!TakesTab(w) && view->model() && view->model()->rowCount(view->rootIndex()) == 0)
                continue;
        }
        const bool focusable = TakesTab(w) || (w->focusProxy() && forward.stops.contains(w->focusProxy()));
        if (focusable && w->focusProxy())
            continue;
        // A pointer's way that a screen reader is not shown either (the
        // picture over an empty list, beside its Add button).
        if (!focusable && !exposed.objects.contains(w))
            continue;
        findings << Finding(page, Describe(w),
                            focusable ? QStringLiteral("not reached by Tab") : QStringLiteral("takes no focus"));
    }
    // What a screen reader offers as a button on a row is reached by the
    // keyboard too (the row takes the focus in its list).
    for (QAccessibleInterface* at : exposed.virtualControls)
        if (!at->state().focusable && !at->state().disabled)
            findings << Finding(page,
                                QStringLiteral("%1 \"%2\" in %3")
                                    .arg(QStringLiteral("row button"), at->text(QAccessible::Name),
                                         at->parent() ? at->parent()->text(QAccessible::Name) : QString()),
                                QStringLiteral("takes no focus"));
    for (QWidget* w : forward.stops)
        if (!backward.stops.contains(w))
            findings << Finding(page, Describe(w), QStringLiteral("not reached by Shift+Tab"));
    for (QWidget* w : controls)
        if (AccessibleName(w).isEmpty() && !forward.stops.contains(w))
            findings << Finding(page, Describe(w), QStringLiteral("no accessible name"));

    if (page.dialog) {
        OtherWindowsClosed guard(window);
        const bool deletes = window->testAttribute(Qt::WA_DeleteOnClose);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Escape closes it from each of its stops, and the focus goes back
        // to where it was in the window it was opened over (when that shows).
        QWidget* over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (over && !over->isVisible())
            over = nullptr;
        QWidget* before = over ? over->focusWidget() : nullptr;
        for (QWidget* stop : forward.stops) {
            if (over) {
                Activate(over);
                if (before)
                    before->setFocus(Qt::OtherFocusReason);
            }
            Activate(window);
            if (!stop->isVisible())
                continue;
            stop->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            bool asked = false;
            bool questionCloses = false;
            if (page.escapeAsks)
                guard.ownQuestion = [&](QDialog* question) {
                    asked = true;
                    Key(question, Qt::Key_Escape);
                    questionCloses = !question->isVisible();
                };
            Key(window, Qt::Key_Escape);
            guard.ownQuestion = nullptr;
            if (page.escapeAsks) {
                if (!asked)
                    findings << Finding(
                        page, Describe(stop),
                        window->isVisible()
                            ? QStringLiteral("Escape neither asks to stop nor closes the dialog from it")
                            : QStringLiteral("Escape closes the dialog from it without asking first"));
                else if (!questionCloses)
                    findings << Finding(page, Describe(stop),
                                        QStringLiteral("Escape asks from it, and Escape does not close the question"));
                else if (!window->isVisible())
                    findings << Finding(page, Describe(stop),
                                        QStringLiteral("Escape asks from it, and the question's Escape closes the "
                                                       "dialog too"));
                continue;
            }
            if (window->isVisible()) {
                findings << Finding(page, Describe(stop), QStringLiteral("Escape does not close the dialog from it"));
                continue;
            }
            // The window system gives the window under it the focus again;
            // within it the control that had the focus keeps it.
            if (over) {
                Activate(over);
                QWidget* now = QApplication::focusWidget();
                if (before && now != before)
                    findings << Finding(page, Describe(stop),
                                        QStringLiteral("after Escape the focus is not back on %1 but on %2")
                                            .arg(Describe(before), now ? Describe(now) : QStringLiteral("nothing")));
            }
        }
        // Return presses a button (its default one), from the first stop
        // and from each stop that is not a button.
        int pressed = 0;
        QList<QMetaObject::Connection> spies;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            spies << QObject::connect(b, &QAbstractButton::clicked, [&pressed] { ++pressed; });
        for (QWidget* stop : forward.stops) {
            if (stop != forward.stops.first() && qobject_cast<QAbstractButton*>(stop))
                continue;
            if (qobject_cast<QTextEdit*>(stop) || qobject_cast<QPlainTextEdit*>(stop))
                continue;
            Activate(window);
            if (!stop->isVisible())
                continue;
            stop->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const int before = pressed;
            Key(window, Qt::Key_Return);
            if (pressed == before && window->isVisible())
                findings << Finding(page, Describe(stop), QStringLiteral("Return presses no button from it"));
        }
        for (const QMetaObject::Connection& c : spies)
            QObject::disconnect(c);
        Activate(window);
        window->setAttribute(Qt::WA_DeleteOnClose, deletes);
    }
    findings.removeDuplicates();
    return findings;
}

// The visible texts of WINDOW by where they stand (an object path and the
// part of the widget): labels, buttons, group titles, tabs, the window's
// title, lists' captions and cells, choices and field hints.
inline QHash<QString, QString> VisibleTexts(QWidget* window)
{
    QHash<QString, QString> texts;
    auto pathOf = [window](QWidget* w) {
        QStringList parts;
        for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
            const QObject* parent = p->parent();
            int index = 0;
            if (parent)
                for (QObject* sibling : parent->children()) {
                    if (sibling == p)
                        break;
                    if (sibling->metaObject() == p->metaObject())
                        ++index;
                }
            parts.prepend(QStringLiteral("%1:%2#%3")
                              .arg(QLatin1String(p->metaObject()->className()), p->objectName())
                              .arg(index));
        }
        return parts.join(QLatin1Char('/'));
    };
    auto put = [&texts](const QString& key, QString text) {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text = text.trimmed();
        if (!text.isEmpty())
            texts.insert(key, text);
    };
    put(QStringLiteral("window title"), window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!keycheck::Shown(w, window))
            continue;
        const QString at = pathOf(w);
        if (auto* l = qobject_cast<QLabel*>(w))
            put(at, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            put(at, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            put(at, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                put(at + QStringLiteral(" tab %1").arg(i), t->tabText(i));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                put(at + QStringLiteral(" choice %1").arg(i), c->itemText(i));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            put(at + QStringLiteral(" hint"), e->placeholderText());
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            if (!tree->isHeaderHidden())
                for (int c = 0; c < tree->columnCount(); ++c)
                    if (!tree->isColumnHidden(c))
                        put(at + QStringLiteral(" caption %1").arg(c), tree->headerItem()->text(c));
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int c = 0; c < tree->columnCount(); ++c)
                    if (!tree->isColumnHidden(c))
                        put(at + QStringLiteral(" cell %1/%2").arg(tree->indexOfTopLevelItem(*it)).arg(c)
                                + ((*it)->parent() ? QStringLiteral("/%1").arg((*it)->parent()->indexOfChild(*it))
                                                   : QString()),
                            (*it)->text(c));
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* h = table->horizontalHeaderItem(c))
                    put(at + QStringLiteral(" caption %1").arg(c), h->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (QTableWidgetItem* item = table->item(r, c))
                        put(at + QStringLiteral(" cell %1/%2").arg(r).arg(c), item->text());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int r = 0; r < list->count(); ++r)
                put(at + QStringLiteral(" row %1").arg(r), list->item(r)->text());
        }
    }
    return texts;
}

// The sources of the catalogues in FILES that a language keeps as they are
// (their translation is the source itself): a word the same in both.
inline QSet<QString> KeptSources(const QStringList& files)
{
    QSet<QString> kept;
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&f);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
                kept.insert(source.trimmed());
        }
    }
    return kept;
}

// Whether TEXT is a name or a number rather than words of the interface: a
// file name or path, an address, a size, a version, a date of digits, or
// words all in capitals (a format's or a program's short name).
inline bool NamesAndNumbers(const QString& text, const QStringList& names)
{
    // A file's name or path as a whole (a list's cell).
    static const QRegularExpression kFile(QStringLiteral("^(/.*|[^\\n]*\\.[A-Za-z0-9]{2,5})$"));
    if (kFile.match(text).hasMatch())
        return true;
    QString rest = text;
    for (const QString& name : names)
        rest.remove(name);
    static const QRegularExpression kNamed(
        QStringLiteral("(\\S+://\\S+|www\\.\\S+|\\S+@\\S+|\\S*[/\\\\]\\S*|\\S*\\d\\S*|\\b[A-Z0-9]{2,}\\b)"));
    rest.remove(kNamed);
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z][a-z]+"));
    return !kWord.match(rest).hasMatch();
}

// The texts the program asked its catalogues for and got no translation
// of, while it lives: installed before any catalogue, it is asked last,
// only when none of them holds the text. A text the pages show that holds
// none of these was not asked for (a disk's model, a person's name, a file
// the gallery shows as a sample, a page in another language) or was given a
// translation the same as its source (a format's name kept on purpose).
class UntranslatedSources : public QTranslator {
public:
    UntranslatedSources() { QCoreApplication::installTranslator(this); }
    ~UntranslatedSources() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (source && *source)
            m_sources.insert(QString::fromUtf8(source));
        return QString();
    }

    // Whether LINE is made of sources asked for (their words between the
    // places filled in, at word boundaries) with names and numbers round
    // them (a single word asked for inside a longer sample text is not), or
    // holds an English month's or day's short name by a number (a date
    // formatted in English rather than in the language's own way).
    bool Holds(const QString& line) const
    {
        Index();
        static const QRegularExpression kWords(QStringLiteral("[A-Za-z][A-Za-z'+-]*"));
        QString rest = line;
        bool found = false;
        for (auto m = kWords.globalMatch(line); m.hasNext();) {
            const QRegularExpressionMatch word = m.next();
            // A month's or day's short name next to a number: a date.
            if (m_calendar.contains(word.captured())) {
                const QStringRef before = line.leftRef(word.capturedStart()).trimmed();
                const QStringRef after = line.midRef(word.capturedEnd()).trimmed();
                if ((!before.isEmpty() && before.back().isDigit()) || (!after.isEmpty() && after.front().isDigit()))
                    return true;
            }
            int longest = 0;
            for (const QString& core : m_byFirstWord.values(word.captured())) {
                const int at = word.capturedStart();
                const int end = at + int(core.size());
                if (core.size() > longest && line.midRef(at, core.size()) == core
                    && (end == line.size() || !line.at(end).isLetter()))
                    longest = int(core.size());
            }
            if (longest > 0) {
                rest.replace(word.capturedStart(), longest, QString(longest, QLatin1Char(' ')));
                found = true;
            }
        }
        return found && NamesAndNumbers(rest, {});
    }

private:
    void Index() const
    {
        if (m_indexed == m_sources.size())
            return;
        m_indexed = int(m_sources.size());
        m_byFirstWord.clear();
        static const QRegularExpression kPlace(QStringLiteral("%(L?\\d+|n)|&(?=\\w)"));
        static const QRegularExpression kWord(QStringLiteral("^[A-Za-z][A-Za-z'+-]*"));
        for (QString source : m_sources) {
            if (Qt::mightBeRichText(source))
                source = QTextDocumentFragment::fromHtml(source).toPlainText();
            for (const QString& line : source.split(QLatin1Char('\n'))) {
                for (QString core : line.split(kPlace)) {
                    core = core.trimmed();
                    while (!core.isEmpty() && !core.front().isLetter())
                        core.remove(0, 1);
                    while (!core.isEmpty() && !core.back().isLetterOrNumber() && core.back() != QLatin1Char(')'))
                        core.chop(1);
                    const QRegularExpressionMatch first = kWord.match(core);
                    // A name or a number asked for ("RAID", "%1 GB") says
                    // nothing of where a text that holds it came from.
                    if (first.hasMatch() && !NamesAndNumbers(core, {}))
                        m_byFirstWord.insert(first.captured(), core);
                }
            }
        }
        if (m_calendar.isEmpty()) {
            const QLocale english(QLocale::English, QLocale::UnitedStates);
            for (int i = 1; i <= 12; ++i)
                m_calendar << english.monthName(i, QLocale::ShortFormat);
            for (int i = 1; i <= 7; ++i)
                m_calendar << english.dayName(i, QLocale::ShortFormat);
        }
    }

    mutable QSet<QString> m_sources;
    mutable int m_indexed = -1;
    mutable QMultiHash<QString, QString> m_byFirstWord;
    mutable QSet<QString> m_calendar;
};

// The findings of texts in a language other than English that read as in
// the English window: ENGLISH and HERE are the two windows' VisibleTexts;
// KEPT the sources the language keeps as they are; NAMES the names the
// pages show in every language (the programs', the sample files'); with
// UNTRANSLATED only a text that holds one of its sources (what the program
// asked to be translated and was not).
inline QStringList EnglishLeft(const QHash<QString, QString>& english, const QHash<QString, QString>& here,
                               const QSet<QString>& kept, const QStringList& names, const KeyCheckPage& page,
                               const UntranslatedSources* untranslated = nullptr)
{
    QStringList findings;
    if (page.language == QLatin1String("en"))
        return findings;
    // A caption's colon or an ellipsis added to a kept word.
    static const QRegularExpression kEnd(QStringLiteral("[\\s:.\\x2026]+$"));
    const auto left = [&](const QString& text) {
        const QString word = QString(text).remove(kEnd);
        return !text.trimmed().isEmpty() && !kept.contains(text.trimmed()) && !kept.contains(word.trimmed())
               && !NamesAndNumbers(text, names) && (!untranslated || untranslated->Holds(text));
    };
    for (auto it = here.cbegin(); it != here.cend(); ++it) {
        const QString source = english.value(it.key());
        QStringList same;
        if (source == it.value()) {
            if (left(it.value()))
                same << it.value();
        } else {
            // A text of several lines, some translated and some not (a
            // translated heading over an English reason).
            const QStringList lines = it.value().split(QLatin1Char('\n'));
            const QStringList sourceLines = source.split(QLatin1Char('\n'));
            if (lines.size() > 1 && lines.size() == sourceLines.size())
                for (int i = 0; i < lines.size(); ++i)
                    if (lines[i] == sourceLines[i] && left(lines[i]))
                        same << lines[i];
        }
        if (same.isEmpty())
            continue;
        QString text = same.join(QLatin1Char('\n'));
        text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
        findings << keycheck::Finding(page, it.key(), QStringLiteral("reads as in English: \"%1\"").arg(text));
    }
    findings.sort();
    return findings;
}

} // namespace AgTest
