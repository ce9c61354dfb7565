#ifndef MODEL_WINDOW_FACTORY_H
#define MODEL_WINDOW_FACTORY_H

#include "model_window_plan.h"

#include <QWidget>

// Makes the windows of a model's window set. The main window asks it for each window of the
// plan, with itself as parent; tests install their own.
class model_window_factory
{
public:
    virtual ~model_window_factory() = default;
    virtual QWidget *create_window(model_window_kind kind, QWidget *parent, const model_window_arguments &arguments) = 0;
};

// The program's factory: the model windows this build has, and for the others a page that says
// the window is not part of this build.
class console_window_factory : public model_window_factory
{
public:
    QWidget *create_window(model_window_kind kind, QWidget *parent, const model_window_arguments &arguments) override;
};

// The page that stands in for a window this build does not have. It offers none of the
// window's signals or slots, so the main window leaves it unwired.
class model_window_placeholder : public QWidget
{
    Q_OBJECT

public:
    model_window_placeholder(model_window_kind kind, QWidget *parent);

    model_window_kind kind() const { return window_kind; }

private:
    model_window_kind window_kind;
};

#endif
