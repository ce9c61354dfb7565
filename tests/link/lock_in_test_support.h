#pragma once

#include "communication_process_thread.h"
#include "lock_in_data_packet_manager.h"
#include "lock_in_setup_source.h"

#include <QStringList>

#include <initializer_list>

// A window stand-in whose configuration lines name the section and channel they stand
// for ("CFG:INPUT:A 1"), so the order in which they reach the instrument shows.
class named_setup_source : public lock_in_setup_source
{
public:
    QString configuration_command(lock_in_configuration_part part, int channel) const override
    {
        ++asked;
        static const char *const names[] = {"INPUT",  "REFERENCE",   "HUBREFERENCE", "SINEOUT",
                                            "OUTPUT", "DEMODULATOR", "TRIGGER",      "CHOPPER"};
        QString line = QStringLiteral("CFG:") + QLatin1String(names[int(part)]);
        if (channel != no_channel)
            line += channel == 0 ? QStringLiteral(":A") : QStringLiteral(":B");
        return line + QStringLiteral(" 1");
    }

    mutable int asked = 0;
};

// The lines named_setup_source gives for these sections, in this order.
inline QStringList configuration(std::initializer_list<const char *> sections)
{
    QStringList lines;
    for (const char *section : sections)
        lines << QStringLiteral("CFG:%1 1").arg(QLatin1String(section));
    return lines;
}

// What the main window does: every data signal of the thread to its decoder in the store.
inline void connect_store(Communication_Process_Thread &thread, lock_in_data_packet_manager &store)
{
    using t = Communication_Process_Thread;
    using s = lock_in_data_packet_manager;
    QObject::connect(&thread, &t::Send_QK6151_Usb_Data_Buffer_Signal, &store, &s::usb_packet_analysis_60m);
    QObject::connect(&thread, &t::Send_QK6151_Ethernet_Data_Buffer_Signal, &store, &s::ethernet_packet_analysis_60m);
    QObject::connect(&thread, &t::Send_Pxie_Usb_Data_Buffer_Signal, &store, &s::usart_buffer_analysis_pxie);
    QObject::connect(&thread, &t::Send_Pxie_Ethernet_Data_Buffer_Signal, &store, &s::ethernet_packet_analysis_pxie);
    QObject::connect(&thread, &t::Send_Pxie_Chunk_Data_Buffer_Signal, &store, &s::chunk_packet_analysis_pxie);
    QObject::connect(&thread, &t::Send_QK5140_Usb_Data_Buffer_Signal, &store, &s::usart_buffer_analysis_qk5140);
    QObject::connect(&thread, &t::Send_QK5140D_Usb_Data_Buffer_Signal, &store, &s::usb_packet_analysis_qk5140d);
    QObject::connect(&thread, &t::Send_QK7210_Usb_Data_Buffer_Signal, &store, &s::usart_buffer_analysis_qk7210);
    QObject::connect(&thread, &t::Send_QK5230_Usb_Data_Buffer_Signal, &store, &s::usart_buffer_analysis_qk5230);
    QObject::connect(&thread, &t::Send_Qk6160_Usb_Data_Buffer_Signal, &store, &s::qk6160_data_packet_analysis);
    QObject::connect(&thread, &t::Send_Qk6120_Usb_Data_Buffer_Signal, &store, &s::qk6120_data_packet_analysis);
    QObject::connect(&thread, &t::Send_Bias_Initial_Signal, &store, &s::bias_analysis_60m);
}
