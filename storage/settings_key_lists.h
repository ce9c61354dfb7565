#ifndef SETTINGS_KEY_LISTS_H
#define SETTINGS_KEY_LISTS_H

#include <QString>
#include <QVector>

// One key of a settings file and how many consecutive values of its section it holds:
// one value is stored as a plain string, more as a string list.
struct settings_key {
    QString name;
    int positions;
};

using settings_section = QVector<settings_key>;
// The sections of one window's settings, each a run of keys in value order.
using settings_key_list = QVector<settings_section>;

const settings_key_list &qk5230_key_list();
const settings_key_list &qk5140_key_list();
const settings_key_list &qk5140d_key_list();
const settings_key_list &lockin_60m_key_list();
const settings_key_list &pxie_key_list();
const settings_key_list &pid_key_list();
const settings_key_list &new_pid_key_list();
const settings_key_list &chopper_key_list();

#endif
