// The chopper window's settings file "QK7210.ini": saved first by the destructor, loaded at the
// end of the set-up and shown with the lists set silently, so loading sends nothing. The
// configuration line then brings the chopper to the loaded values.

#include "chopper_qk7210.h"

#include "ui_Chopper_QK7210.h"

#include "lock_in_component_tools.h"
#include "qk7210_settings_store.h"

void Chopper_QK7210::save_settings_file()
{
    qk7210::save_settings(parameters);
}

void Chopper_QK7210::load_settings_file()
{
    parameters = qk7210::load_settings(parameters);
    apply_chopper_settings();
}

void Chopper_QK7210::apply_chopper_settings()
{
    set_combobox_index_silently(parameters.reference_source, ui->ReferenceSource_Combox_Tab);
    show_internal_frequency(parameters.frequency_value, parameters.frequency_unit);
    set_combobox_index_silently(parameters.blade_index, ui->BladeType_Combox_Tab);
    show_blade_range();
}
