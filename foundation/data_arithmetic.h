#ifndef DATA_ARITHMETIC_H
#define DATA_ARITHMETIC_H

#include <QPair>
#include <QVector>

#include <array>

#include <fftw3.h>

// Registers the compiled-in FFT window tables (":/FFT Window Data/Constant/..."). The
// foundation library is static, so programs and tests call this once at start-up; the window
// loader below also calls it before its first read.
void init_fft_window_resources();

// Window tables and level reference of one spectrum view.
struct spectrum_parameters
{
    // Length of the window tables the windows are taken from: 65536 or 32768 (no others are
    // compiled in).
    unsigned table_points;
    // Sample span (largest - smallest) whose strongest bin shows at 0 dB.
    double level_divisor;
};

// Statistics, level crossings, phase unwrapping and the windowed spectrum. A stateless tool
// base (the phase unwrapper's state is process-wide); every operation may run on any thread.
class data_arithmetic
{
public:
    // Window indexes of the spectrum routines.
    enum fft_window_index { rectangular_window = 0, hanning_window = 1, blackman_window = 2, hamming_window = 3 };
    // The QK6160's four-channel spectrum: 65536-point tables, 0 dB at a span of 0.63236004114151.
    static constexpr spectrum_parameters qk6160_spectrum{65536, 0.63236004114151};
    // The 60M and PXIe spectrum: 32768-point tables, 0 dB at a span of 2 sqrt 2, so the
    // strongest bin of a sine shows its RMS level.
    static constexpr spectrum_parameters frequency_analyser_spectrum{32768, 2.8284271247461903};
    // Spectrum level of empty bins and the bottom of every spectrum; never a real peak.
    static constexpr double spectrum_floor_db = -400.0;

    data_arithmetic() {}

    double multiply_values(double a, double b) const;

    // Statistics over the first n values; n is clamped to the vector's size. With no values
    // the mean is NaN and the others are 0.
    double compute_mean(const QVector<double> &values, int n) const;
    double compute_minimum(const QVector<double> &values, int n) const;
    double compute_maximum(const QVector<double> &values, int n) const;
    double compute_peak_to_peak(const QVector<double> &values, int n) const;
    double compute_rms_from_peak_to_peak(const QVector<double> &values, int n) const;
    double compute_amplitude(const QVector<double> &values, int n) const;

    // Level-crossing measurements, scanning from the first value equal to start_value.
    // The period is the mean spacing of crossings in one direction, the pulse width the mean
    // time from a rising crossing to the next falling one. 0 when the waveform does not
    // cross the level often enough, or the rate is not a positive number.
    double compute_frequency(const QVector<double> &values, int n, double rate, double level, double start_value) const;
    double compute_period(const QVector<double> &values, int n, double rate, double level, double start_value) const;
    double compute_pulse_width(const QVector<double> &values, int n, double rate, double level, double start_value) const;

    // The oscilloscope's measurement types: 0 frequency, 1 period, 2 pulse width, 3 mean,
    // 4 RMS estimate, 5 amplitude, 6 peak-to-peak, 7 maximum, 8 minimum; others give 0.
    double compute_measurement(int type, const QVector<double> &values, int n, double rate, double level,
                               double start_value) const;

    // Continuous phases (degrees) of four channels from one process-wide state. The first
    // call, and any call with reset set, returns the inputs and restarts from them. A NaN or
    // infinite phase passes through and leaves its channel's state as it was.
    std::array<double, 4> unwrap_phase_channels(double theta1, double theta2, double theta3, double theta4,
                                                bool reset) const;

    // Window for an n-point transform (window index 0..3) from the tables of table_points
    // points: the table taken at every step-th point, divided by the sum of the points taken;
    // step = table_points / n when n is a power of two from 4096 up, 1 for any other n. Empty
    // for a bad index, a table length without tables, a missing table, n = 0 or n above
    // table_points.
    QVector<double> load_fft_window_coefficients(unsigned n, int window_index, unsigned table_points) const;

    // Real-to-complex transform of samples[i] * window[i], i < n. Returns n complex places
    // from fftw_malloc (bins 0..n/2 filled) that the caller frees with fftw_free, or nullptr
    // when there is no window for n (see above) or fewer than n samples are given.
    fftw_complex *compute_windowed_fft(const double *samples, qsizetype sample_count, unsigned n, int window_index,
                                       unsigned table_points) const;

    // Frequencies (k * rate / n) and levels in dB of bins 0..n/2-1, windowed from the tables of
    // parameters.table_points. The strongest bin sits at 20 log10((largest - smallest of
    // samples[0..n/2-1]) / parameters.level_divisor), the others relative to it; nothing lies
    // below spectrum_floor_db and no level is NaN or infinite. Two empty lists when n < 2 or
    // there is no transform (see above).
    QPair<QVector<double>, QVector<double>> compute_spectrum_db(const double *samples, qsizetype sample_count,
                                                               unsigned n, double rate, int window_index,
                                                               const spectrum_parameters &parameters) const;
};

#endif
