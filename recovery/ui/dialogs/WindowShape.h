#pragma once
// Frameless windows whose corners are see-through (the round action button,
// the navigation panel, the frameless dialogs and the More Tools panel with
// their rounded corners). A translucent window shows what
// lies under its see-through parts only where a compositing manager runs; on
// an X display without one (a plain X server, a remote desktop, Xvfb) they
// show black. There such a window is drawn on its palette's Window colour
// (the colour of what lies under it, which its owner keeps) and shaped by a
// mask of what its children draw, kept as they change, so that it looks as
// it does with a compositor: only its anti-aliased rim takes that colour.
#include <optional>

class QWidget;

namespace WindowShape {

// Whether see-through window parts show what lies under them: false only on
// X11 with no compositing manager (asked of the display once per process).
bool SeeThrough();
// Tests and the gallery give the answer instead of asking (nullopt asks).
void SetSeeThroughForTests(std::optional<bool> seeThrough);

// Makes WINDOW (a top-level, before it is first shown) see-through at its
// corners: a translucent background where SeeThrough(), else the shape.
void MakeSeeThrough(QWidget* window);
// Whether WINDOW is shaped by the mask of what it draws (no compositor).
bool IsShaped(const QWidget* window);
// Shapes a shaped WINDOW now by what its children draw (it is also done,
// deferred, after each change of its size or of a child's place or
// visibility).
void Refit(QWidget* window);

} // namespace WindowShape
