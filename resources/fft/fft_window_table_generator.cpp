// Writes the FFT window coefficient tables and the resource file that compiles them in.
//
//   fft_window_table_generator <output directory>
//
// Every table holds the symmetric window of length N, one value per line in fixed-point
// decimal, each line (the last one too) ended by CR LF:
//   Rectangular 1
//   Hanning     0.5 - 0.5 cos x
//   Hamming     0.54 - 0.46 cos x
//   Blackman    0.42 - 0.5 cos x + 0.08 cos 2x        with x = 2 pi n / (N - 1)
// The 65536- and 32768-point tables hold the window itself; the 4096-point ".TXT" tables
// hold it divided by the sum of its values.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class window_kind { rectangular, hanning, blackman, hamming };

struct window_info
{
    window_kind kind;
    const char *name;
    int decimals_32768;    // the 32768-point tables differ in precision per window
    bool blank_32768;      // and in a blank after the number
};

const window_info windows[] = {
    {window_kind::rectangular, "Rectangular", 18, true},
    {window_kind::hanning, "Hanning", 19, true},
    {window_kind::blackman, "Blackman", 19, true},
    {window_kind::hamming, "Hamming", 16, false},
};

struct table_format
{
    int points;
    const char *extension;
    bool normalised;
};

const table_format formats[] = {
    {65536, "txt", false},
    {32768, "txt", false},
    {4096, "TXT", true},
};

const long double pi = 3.141592653589793238462643383279502884L;

// Written as integer coefficients over 100 so that the end points come out exact
// (0 for Hanning and Blackman, 0.08 for Hamming).
long double window_value(window_kind kind, int n, int points)
{
    const long double x = 2.0L * pi * n / (points - 1);
    const long double c = std::cos(x);
    long double value = 1.0L;
    switch (kind) {
    case window_kind::rectangular: value = 1.0L; break;
    case window_kind::hanning: value = (1.0L - c) / 2.0L; break;
    case window_kind::hamming: value = (54.0L - 46.0L * c) / 100.0L; break;
    case window_kind::blackman: value = (42.0L - 50.0L * c + 8.0L * std::cos(2.0L * x)) / 100.0L; break;
    }
    return std::max(value, 0.0L);   // rounding must never print "-0.000..."
}

std::vector<long double> window_values(window_kind kind, int points, bool normalised)
{
    std::vector<long double> values(points);
    long double sum = 0.0L;
    for (int n = 0; n < points; ++n) {
        values[n] = window_value(kind, n, points);
        sum += values[n];
    }
    if (normalised) {
        for (long double &value : values)
            value /= sum;
    }
    return values;
}

std::string table_file_name(const window_info &window, const table_format &format)
{
    return std::string(window.name) + "_Coefficient_" + std::to_string(format.points) + "." + format.extension;
}

bool write_table(const std::string &path, const window_info &window, const table_format &format)
{
    int decimals = 20;
    const char *blank = "";
    if (format.points == 32768) {
        decimals = window.decimals_32768;
        blank = window.blank_32768 ? " " : "";
    }
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = true;
    for (long double value : window_values(window.kind, format.points, format.normalised))
        ok = ok && std::fprintf(file, "%.*Lf%s\r\n", decimals, value, blank) > 0;
    return std::fclose(file) == 0 && ok;
}

bool write_resource_file(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fputs("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                         "<qresource prefix=\"/FFT Window Data/Constant\">\n", file) >= 0;
    for (const table_format &format : formats) {
        for (const window_info &window : windows)
            ok = ok && std::fprintf(file, "    <file>%s</file>\n", table_file_name(window, format).c_str()) > 0;
    }
    ok = ok && std::fputs("</qresource>\n</RCC>\n", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    for (const table_format &format : formats) {
        for (const window_info &window : windows) {
            const std::string path = directory + "/" + table_file_name(window, format);
            if (!write_table(path, window, format)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    if (!write_resource_file(directory + "/fft_windows.qrc")) {
        std::fprintf(stderr, "cannot write the resource file in %s\n", directory.c_str());
        return 1;
    }
    return 0;
}
