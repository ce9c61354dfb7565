#ifndef PXIE_PARAMETERS_H
#define PXIE_PARAMETERS_H

#include <QtGlobal>

#include <array>
#include <cstddef>

// The PXIe window's settings: one record per channel for each panel, with the values a fresh
// window starts from. Record 0 belongs to the hub's "All" selection, records 1 to 10 to channels
// 1 to 10; the one-channel window uses record 1 only. A value with a unit is kept as a number and
// the unit's multiplier (number x multiplier = the quantity in s, Hz or V). Only the instrument's
// answers, the settings file and the operator's unit choices write them.

constexpr int pxie_record_count = 11;
constexpr int pxie_hub_channel_count = 10;
constexpr int pxie_demodulator_count = 7;
constexpr int pxie_output_count = 2;
constexpr int pxie_phase_count = 8;   // the base phase, then demodulators 1 to 7

struct pxie_input_settings
{
    qint32 input_source = 0;           // ISRC: 0 voltage A, 1 voltage A-B, 2 current
    bool differential = false;         // A-B remembered while the current input is chosen
    bool coupling = false;             // ICPL
    double time_constant_value = 100;  // OFLT
    double time_constant_unit = 0.001;
    qint32 filter_slope = 1;           // OFSL
    bool sync = false;                 // SYNC
    qint32 input_range = 2;            // IRNG
};

struct pxie_reference_settings
{
    std::array<float, pxie_phase_count> phase{};  // PHAS, degrees
    qint32 reference_source = 0;                  // FMOD: 0 external, 1 internal, 2 self, 3 hub
    qint32 trigger_mode = 0;                      // RSLP
    double frequency_value = 1;                   // FREQ
    double frequency_unit = 1000;
};

struct pxie_sineout_settings
{
    bool sine_on = false;          // SWVT
    float amplitude_value = 1;     // SLVL
    float amplitude_unit = 1;
    float offset_value = 1;        // SOFF
    float offset_unit = 1;
};

struct pxie_channel_out_settings
{
    qint16 output_channel = 0;  // which output the panel shows, 0 or 1
    std::array<qint32, pxie_output_count> output_source{};            // COUT, 0 = AUXOUT
    std::array<float, pxie_output_count> auxout_value{{1, 1}};        // CAUX
    std::array<float, pxie_output_count> auxout_unit{{1, 1}};
    std::array<float, pxie_output_count> offset{};                    // COFP, percent
    std::array<float, pxie_output_count> expand{{1, 1}};              // CEXP
};

struct pxie_demodulator_settings
{
    qint16 demodulator_channel = 0;  // which demodulator the panel shows, 0 to 6
    std::array<qint32, pxie_demodulator_count> mode{};  // DMOD: 0 harmonic, 1 arbitrary frequency
    bool harmonic_pending = false;   // the operator sent a harmonic the instrument has not shown yet
    std::array<quint16, pxie_demodulator_count> harmonic{{2, 3, 4, 5, 6, 7, 8}};  // HARM
    std::array<double, pxie_demodulator_count> arbitrary_value{{1, 1, 1, 1, 1, 1, 1}};  // DARB
    std::array<double, pxie_demodulator_count> arbitrary_unit{{1000, 1000, 1000, 1000, 1000, 1000, 1000}};
};

// The hub's own reference, one for the whole hub.
struct pxie_hub_reference_settings
{
    qint32 source = 0;            // hub FMOD: 0 external, 1 internal
    double frequency_value = 1;   // hub FREQ
    double frequency_unit = 1000;
};

template <typename Record>
using pxie_records = std::array<Record, pxie_record_count>;

// Every table of the window.
struct pxie_settings_tables
{
    pxie_records<pxie_input_settings> input_settings{};
    pxie_records<pxie_reference_settings> reference_settings{};
    pxie_records<pxie_sineout_settings> sineout_settings{};
    pxie_records<pxie_channel_out_settings> channel_out_settings{};
    pxie_records<pxie_demodulator_settings> demodulator_settings{};
    pxie_hub_reference_settings hub_reference;
    qint32 trigger_sample_source = 0;  // TRIG: 0 internal, 1 Aux in1, 2 Aux in2
    qint32 trigger_sample_mode = 0;    // TRIM
};

// The reported harmonics of demodulators 1 to 7, handed over as a copy.
using pxie_harmonic_states = std::array<quint16, pxie_demodulator_count>;

#endif
