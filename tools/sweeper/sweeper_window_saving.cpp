// The sweeper window's save page: the chosen pass, or every pass, written to a file each.

#include "sweeper_window.h"

#include "ui_sweeper_window.h"

#include "record_file_dialogs.h"
#include "save_file.h"

#include <QDir>
#include <QStringListModel>

namespace {

// When the chooser returns exactly this text, set_saving_state replaces it with
// SaveFile::default_record_file_name().
const QString default_save_answer = QStringLiteral("KVA_Data_Record");

// Scientific form with ten digits after the point: 1500 gives "1.5000000000e+03".
QString number_text(double value)
{
    return QString::number(value, 'e', 10);
}

// "_<pass>" before the first "." of the file's own name (not of a folder); a name without one
// stays as it is, so every pass goes into it.
QString numbered_file_name(const QString &path, int pass)
{
    // With no '/', lastIndexOf gives -1, so the search starts at 0. Otherwise the search starts
    // after the last '/', skipping dots in folders. For pass 3, "/data/run.v2/out.csv" becomes
    // "/data/run.v2/out_3.csv" and "a.b.csv" becomes "a_3.b.csv".
    const int name_start = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.indexOf(QLatin1Char('.'), name_start);
    if (dot < 0)
        return path;
    return path.left(dot) + QStringLiteral("_") + QString::number(pass) + path.mid(dot);
}

} // namespace

void sweeper_window::set_record_file_chooser(record_file_control::file_chooser chooser)
{
    choose_file = std::move(chooser);
}

void sweeper_window::set_record_failure_notice(record_file_control::failure_notice notice)
{
    notify_failure = std::move(notice);
}

// Switching off always returns false and restores the button text. Switching on asks the set
// chooser, or ask_record_file when none is set, starting from save_path. An empty answer clears
// the flag and returns false.
bool sweeper_window::set_saving_state(bool saving)
{
    if (!saving) {
        sample_saving = false;
        ui->sample_save_file_button->setText(QStringLiteral("Save Data"));
        return false;
    }
    sample_saving = true;
    const QString answer = choose_file ? choose_file(this, save_path) : ask_record_file(this, save_path);
    if (answer.isEmpty()) {
        sample_saving = false;
        return false;
    }
    save_path = answer == default_save_answer ? SaveFile::default_record_file_name() : answer;
    ui->sample_save_path_edit->clear();
    ui->sample_save_file_button->setText(QStringLiteral("Saving..."));
    return true;
}

void sweeper_window::on_sample_save_file_button_clicked()
{
    // Nothing is written when the history is empty or the file question is cancelled.
    const int rows = history_model->rowCount();
    if (rows == 0 || !set_saving_state(true))
        return;
    QStringList failed;
    // "Select Option" writes only the selected pass, or row 0 with no selection, to save_path
    // itself. Any other mode writes every pass to its numbered name and lists each name in the
    // path edit.
    if (ui->sweeper_save_mode_combox->currentText() == QLatin1String("Select Option")) {
        ui->sample_save_path_edit->setText(save_path);
        const QModelIndex current = ui->history_list->currentIndex();
        const int pass = current.isValid() ? current.row() : 0;
        const QString text = history_model->index(pass).data().toString();
        if (!write_sweep_file(text, pass, save_path))
            failed << save_path;
    } else {
        for (int pass = 0; pass < rows; ++pass) {
            const QString name = numbered_file_name(save_path, pass);
            ui->sample_save_path_edit->append(name);
            if (!write_sweep_file(history_model->index(pass).data().toString(), pass, name))
                failed << name;
        }
    }
    // The saving state is reset before any failure notice, so the button is back to "Save Data"
    // while the notice shows.
    set_saving_state(false);
    if (!failed.isEmpty()) {
        QStringList shown;
        for (const QString &name : failed)
            shown << QDir::toNativeSeparators(name);
        // The notice uses notify_failure when one was set, otherwise show_record_failure_box.
        const QString text = tr("The data could not be written to %1.").arg(shown.join(QStringLiteral(", ")));
        (notify_failure ? notify_failure : show_record_failure_box)(this, text);
    }
}

// The titles are those of the present kind and classes; a pass without a record gives the two
// header lines only. An existing file keeps its content and the new block starts on a line of
// its own.
bool sweeper_window::write_sweep_file(const QString &history_text, int pass, const QString &file_name)
{
    const QString key_title = sweeper::sweep_key_title(sweep_kind);
    // The two charts' current display classes select both the column titles and the values. An
    // invalid code gives an empty title and 0.0 for every point.
    const std::array<int, 2> codes{chart_states[0].display_class, chart_states[1].display_class};
    const auto title_of = [](int code) {
        return sweeper::is_display_class(code) ? sweeper::display_class_title(code) : QString();
    };
    // The header is appended first. If it fails, written is false and the loop below writes no
    // rows.
    bool written = record_file->write_sweep_curve_file(history_text, {key_title, title_of(codes[0])},
                                                       {key_title, title_of(codes[1])}, file_name,
                                                       record_header_mode::append);
    // A pass with no stored record gets the header lines only.
    if (pass < 0 || std::size_t(pass) >= sample_records.size())
        return written;
    // Copies the record, so the rows come from this snapshot.
    const sweep_sample_record record = *sample_records[std::size_t(pass)];
    const QVector<double> &keys = record.columns[sweeper::swept_value_column];
    const auto value_at = [&record](int code, int point) {
        if (!sweeper::is_display_class(code))
            return 0.0;
        return record.columns[sweeper::display_class_column(code)].value(point);
    };
    // Each row is key, first chart's value, key again, second chart's value. Writing stops at the
    // first failed line.
    for (int point = 0; point < record.point_count && written; ++point) {
        const QString x = number_text(keys.value(point));
        written = record_file->append_text_line(x + QLatin1Char(',') + number_text(value_at(codes[0], point))
                                                    + QLatin1Char(',') + x + QLatin1Char(',')
                                                    + number_text(value_at(codes[1], point)),
                                                file_name);
    }
    return written;
}
