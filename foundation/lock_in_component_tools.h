#ifndef LOCK_IN_COMPONENT_TOOLS_H
#define LOCK_IN_COMPONENT_TOOLS_H

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct overload_blink;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Sets the current index with the combo box's signals blocked, so no change handler runs.
// An index outside the item list leaves the combo box as it is; a null combo box is skipped.
void set_combobox_index_silently(int index, QComboBox *combo);

// A label or lamp of a measured state (reference frequency, PLL lock) before the first reading
// that carries the state: it reads no_value_text ("--"; a lamp keeps its look until a state
// comes), and a bar of one (the ADC range) is hidden until its first reading shows it. Also for
// a state no reading carries yet. A null widget is skipped.
void show_no_reading_yet(std::initializer_list<QLabel *> labels, std::initializer_list<QWidget *> bars = {});

// Read-back display of the lock-in windows: puts a setting that the instrument reports into
// the block-diagram widget and its tool-page twin without sending anything back (combo boxes
// and check states are set with their signals blocked). Besides: the overload, PLL and
// frequency indicators, value-with-unit displays, the ADC range bar and small focus and
// visibility helpers. GUI thread only. A null widget argument is skipped. The only state is the
// overload blink level, shared by every overload indicator of the program.
class lock_in_component_tools
{
public:
    // Combo pairs: both combo boxes get the index.
    void sync_filter_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void filter_slope_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void reference_source_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void reference_input_select_component_display(quint16 value, QComboBox *main,
                                                  QComboBox *tab);
    void slope_mode_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void reference_range_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void demodulator_mode_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void demodulator_select_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void sineout_unit_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void sineout_impedance_component_display(quint16 value, QComboBox *main, QComboBox *tab);

    // Checked combo pairs: a window may pass no combo box for one of the two.
    void impedance_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void coupling_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void gain_component_display(quint16 value, QComboBox *main, QComboBox *tab);
    void adc_select_component_display(quint16 value, QComboBox *main, QComboBox *tab);

    // Channel output combo pairs: only the low 8 bits of the value count.
    void channel_output_channel_component_display(int value, QComboBox *main, QComboBox *tab);
    void channel_output_source_component_display(int value, QComboBox *main, QComboBox *tab);
    void channel_output_sensitivity_component_display(int value, QComboBox *main,
                                                      QComboBox *tab);
    void channel_output_mode_component_display(int value, QComboBox *main, QComboBox *tab);

    // 0 or 1: voltage input shown, main combo 0; 2: current input shown, main combo 1; other
    // values leave those three alone. The tab combo always gets the value.
    void input_source_component_display(quint16 value, QWidget *voltage_widget,
                                        QWidget *current_widget, QComboBox *main,
                                        QComboBox *tab);

    // Switches: 1 on, 0 off (switch picture and line gradient); other values leave both alone.
    // The tab combo always gets the value.
    void differential_input_component_display(quint16 value, QAbstractButton *switch_button,
                                              QWidget *line, QComboBox *tab);
    void grounding_component_display(quint16 value, QAbstractButton *switch_button,
                                     QWidget *line, QComboBox *tab);
    void output_switch_component_display(quint16 value, QAbstractButton *switch_button,
                                         QWidget *line, QComboBox *tab);

    // Number pairs: the same text into both line edits.
    void phase_component_display(float degrees, QLineEdit *main, QLineEdit *tab);
    void harmonic_component_display(quint16 harmonic, QLineEdit *main, QLineEdit *tab);
    void channel_output_offset_component_display(float value, QLineEdit *main, QLineEdit *tab);
    void channel_output_expand_component_display(float value, QLineEdit *main, QLineEdit *tab);

    // Values with unit: number into both edits, unit into both unit buttons. `unit_style` 0
    // shows rms units ("mVrms"), any other value peak units ("mV").
    void time_constant_component_display(float seconds, QLineEdit *main_value,
                                         QAbstractButton *main_unit, QLineEdit *tab_value,
                                         QAbstractButton *tab_unit);
    void auxout_component_display(float volts, QLineEdit *main_value,
                                  QAbstractButton *main_unit, QLineEdit *tab_value,
                                  QAbstractButton *tab_unit);
    void fix_sineout_component_display(float volts, int unit_style, QLineEdit *main_value,
                                       QAbstractButton *main_unit, QLineEdit *tab_value,
                                       QAbstractButton *tab_unit);
    void add_sineout_component_display(float volts, int unit_style, QLineEdit *main_value,
                                       QAbstractButton *main_unit, QLineEdit *tab_value,
                                       QAbstractButton *tab_unit);
    void internal_frequency_component_display(double hertz, QLineEdit *main_value,
                                              QAbstractButton *main_unit, QLineEdit *tab_value,
                                              QAbstractButton *tab_unit);

    // Indicators. An overload label pulses one step per entry of a lasting overload and is
    // hidden, its blink kept, when the overload clears; without a blink of its own it pulses
    // with the program's shared one.
    void overload_state_component_display(quint16 overloaded, QLabel *label);
    void overload_state_component_display(quint16 overloaded, QLabel *label, overload_blink &blink);
    void pll_state_component_display(bool locked, QLabel *label);
    void frequency_state_component_display(double hertz, QLabel *label);
    void equation_value_component_display(double value, QLineEdit *edit);

    void set_combobox_index_blocked(int index, QComboBox *combo);
    void append_combobox_items_silently(const QStringList &texts, QComboBox *combo);

    // Range bar of the ADC: the range -1 .. +1 over 46 pixels; the bar shows.
    void adc_range_bar_display(double lower, double upper, QWidget *bar);
    // Sign, SI prefix and unit: -0.0025 with "V" gives "-2.500 mV"; NaN or an infinity "--".
    void adc_numeric_value_display(double value, const QString &unit, QLabel *label);

    void toggle_widget_visible(QWidget *widget);
    bool is_cursor_outside_widget(QWidget *widget);
    // Takes the keyboard focus away from `widget`; returns whether it had it.
    bool clear_widget_focus(QWidget *widget);
    void select_line_edit_text_and_focus(QLineEdit *edit);
    void set_line_edit_number_text(double value, QLineEdit *edit);

    // Checked state from the low 8 bits of `flag`, with signals blocked.
    void set_button_checked_silently(int flag, QAbstractButton *button);
    void set_channel_checkbox_silently(int flag, QCheckBox *check_box);
    // Hidden state from the low 8 bits of `flag`, for each widget in list order.
    void set_widgets_hidden(int flag, const QList<QWidget *> &widgets);
    // Checks `button` and unchecks every other button of the list (signals not blocked).
    void set_exclusive_button_checked(QAbstractButton *button,
                                      const QList<QAbstractButton *> &buttons);
};

#endif
