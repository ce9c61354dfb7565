// The Qt and chart headers that nearly every source includes, precompiled once per layer and once
// per test area when KELVARA_PCH is on. Only what the target can see is included.
#include <QtCore>
#if __has_include(<QtWidgets>)
#include <QtWidgets>
#endif
#if __has_include(<QtNetwork>)
#include <QtNetwork>
#endif
#if __has_include(<QtSerialPort>)
#include <QtSerialPort>
#endif
#if __has_include(<qcustomplot.h>)
#include <qcustomplot.h>
#endif
#if __has_include(<QtTest>)
#include <QtTest>
#endif
