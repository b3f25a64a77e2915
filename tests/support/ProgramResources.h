#pragma once
// The program's compiled-in pictures and style sheets, loaded before a test
// builds a widget. Q_INIT_RESOURCE declares a function of the global
// namespace where it stands, so it stands here, outside the tests' own.
#include <QtGlobal>

inline void InitProgramResources()
{
    Q_INIT_RESOURCE(ambergleam_resources);
}
