#pragma once
// Test rows that name a scanner kind (declared once for the folder's tests).
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QMetaType>

Q_DECLARE_METATYPE(ScanWorkerKind)
