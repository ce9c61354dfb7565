#ifndef QK7210_PARAMETERS_H
#define QK7210_PARAMETERS_H

#include <QtGlobal>

// The QK7210 chopper's settings as the window keeps them, with the values a fresh window starts
// from. Only the instrument's answers and the settings file write them; the configuration line
// reads them. Run and stop are commands only and are not kept.
namespace qk7210 {

struct chopper_parameters
{
    qint32 reference_source = 1;   // REFE: 0 internal, 1 external
    double frequency_value = 4.0;  // the internal chopping frequency in the shown unit
    double frequency_unit = 1.0;   // hertz per unit: 1 or 1000
    qint32 blade_index = 0;        // item of the blade list, 0 .. 7
};

} // namespace qk7210

#endif
