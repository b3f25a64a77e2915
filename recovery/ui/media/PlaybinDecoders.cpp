#include "recovery/ui/media/PlaybinDecoders.h"

#include <glib-object.h>

#include <cstring>
#include <mutex>

namespace playbin_decoders {

namespace {

// True when `object` or one of its parents is a playbin.
bool InsidePlaybin(GObject* object)
{
    GObject* at = object ? G_OBJECT(g_object_ref(object)) : nullptr;
    bool found = false;
    while (at && !found) {
        const char* type = G_OBJECT_TYPE_NAME(at);
        found = std::strcmp(type, "GstPlayBin") == 0 || std::strcmp(type, "GstPlayBin3") == 0;
        GObject* parent = nullptr;
        if (!found && g_object_class_find_property(G_OBJECT_GET_CLASS(at), "parent"))
            g_object_get(at, "parent", &parent, nullptr);
        g_object_unref(at);
        at = found ? nullptr : parent;
    }
    if (at)
        g_object_unref(at);
    return found;
}

// GstBin's "element-added" (bin, element), for every bin of the process.
gboolean OnElementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count >= 2 && G_VALUE_HOLDS_OBJECT(&values[0]) && G_VALUE_HOLDS_OBJECT(&values[1])) {
        auto* bin = static_cast<GObject*>(g_value_get_object(&values[0]));
        auto* element = static_cast<GObject*>(g_value_get_object(&values[1]));
        if (element && InsidePlaybin(bin))
            Configure(element);
    }
    return TRUE; // stay installed
}

} // namespace

bool Configure(void* element)
{
    if (!element || !G_IS_OBJECT(element))
        return false;
    GObject* object = G_OBJECT(element);
    if (std::strncmp(G_OBJECT_TYPE_NAME(object), "avdec_", 6) != 0)
        return false;
    GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(object), "direct-rendering");
    if (!property || property->value_type != G_TYPE_BOOLEAN)
        return false;
    g_object_set(object, "direct-rendering", FALSE, nullptr);
    return true;
}

void Watch()
{
    static std::mutex lock;
    static bool watching = false;
    const std::lock_guard<std::mutex> hold(lock);
    if (watching)
        return;
    const GType binType = g_type_from_name("GstBin");
    if (binType == 0)
        return;
    // The class must be alive for its signal to be found.
    gpointer binClass = g_type_class_ref(binType);
    const guint signal = g_signal_lookup("element-added", binType);
    if (signal != 0) {
        g_signal_add_emission_hook(signal, 0, OnElementAdded, nullptr, nullptr);
        watching = true;
    }
    g_type_class_unref(binClass);
}

} // namespace playbin_decoders
