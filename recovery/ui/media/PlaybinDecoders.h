#pragma once
// The player's GStreamer pipeline (Qt Multimedia's playbin) gives no handle
// on the elements it plugs, so its video decoders are set up as they are
// added: each libav video decoder inside a playbin decodes into buffers of
// its own ("direct-rendering" off) and hands on copies. libav's buffers are
// zero-filled when made; the pipeline's pool buffers are not. Its vector
// code loads bytes of a frame buffer that it never writes (and discards
// them), and its concealment of damaged frames reads pixels never decoded:
// in pool buffers both are uninitialised memory, which memory checkers then
// see in every probed frame the level view reads. The pictures are the same
// either way; the cost is one copy of each frame.
namespace playbin_decoders {

// Starts the watch once per process (the module that holds it is never
// unloaded); does nothing while GStreamer's types are not registered yet
// (a later call starts it). Any thread.
void Watch();

// Sets up one element as the watch does: false when it is not a libav
// video decoder (or not a GObject). `element` is a GObject*.
bool Configure(void* element);

} // namespace playbin_decoders
