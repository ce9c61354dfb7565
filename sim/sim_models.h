#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A model the simulated instrument can stand in for.
struct sim_model
{
    QString name;            // as the console's identification table spells it: "QK5140"
    QString identification;  // the "*IDN?" reply, without its "\r"
};

// Every model, in the order of the console's model types.
QStringList sim_model_names();
// The model of that name (case-sensitive).
std::optional<sim_model> find_sim_model(const QString &name);
// An identification that names no model the console knows, with a version and a serial
// number in the usual places.
QString sim_unknown_identification();
