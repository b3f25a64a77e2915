#pragma once
// Modules: the parts of the programs that need a large library of their own
// (PDF pages, HEIF and camera RAW decoding, RAR and 7z listings, the media
// player) are built as loadable modules and opened when first needed, so a
// program that never shows such a file never maps those libraries.
//
// A module is `libag_NAME.so`, built by ag_add_module() into the `modules`
// folder beside the programs. It holds only its own code and the shared
// libraries it names (Qt and the large library): it links none of the
// programs' libraries, so nothing is in the process twice. It offers its
// functions under C names.
//
// Modules are opened only from the folder beside the running program or from
// the folder the build put them in, never from a path an environment
// variable or a document names. A module stays loaded until the process ends.
#include <QString>
#include <QStringList>

// Marks a module's C entry points (modules hide every other symbol).
#define AG_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

namespace platform {

// The address of `symbol` in module `name`; null when the module or the
// symbol is missing, with *error (when given) saying which and why. Safe
// from any thread.
void* ModuleSymbol(const char* name, const char* symbol, QString* error = nullptr);

// ModuleSymbol cast to the function type F.
template <class F> F ModuleFunction(const char* name, const char* symbol, QString* error = nullptr)
{
    return reinterpret_cast<F>(ModuleSymbol(name, symbol, error));
}

// The folders searched for `libag_NAME.so`, in order.
QStringList ModuleFolders();

} // namespace platform
