#!/usr/bin/env python3
"""Writes the suite's default protocol and hardware library.

The library is ours: two panel models and five PLC protocols, with register
names, widths and radixes as the PLC makers' public manuals give them. The
firmware and driver files are placeholders: a 16-byte header of the form the
package writer expects (version tag at offset 8) and a short note. They hold
no program code and must never be sent to a real panel.

The template project of each model (lib/hardware/<model>.RVX) is a project
file, written by make_template_projects.cpp beside this script with the
designer's own project code; rerun it after changing a model here.

Run it from anywhere; it rewrites lib/plc and lib/hardware beside this
script's folder. With --check it only reports whether the checked-in files
match what it would write (exit status 1 when they differ).
"""

import argparse
import struct
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr, escape

LIB = Path(__file__).resolve().parent.parent

# --------------------------------------------------------------------------
# Placeholder binaries

DRIVER_MAGIC = b"KMDRV\0\0\0"
FIRMWARE_MAGIC = b"KMFW\0\0\0\0"
DRIVER_VERSION = 1
# Version 0: the loader updates a panel's firmware only when the package
# offers a higher version than the panel reports, so a placeholder never
# replaces real firmware unless the user forces the update.
FIRMWARE_VERSION = 0


def placeholder(magic, version, note):
    payload = (note + "\n").encode("ascii")
    header = magic + struct.pack("<HHI", version, 0, len(payload))
    assert len(header) == 16
    return header + payload


# --------------------------------------------------------------------------
# Protocol files


def reg(reg_id, name, width, lo, hi, master_type, master_mode,
        slave_type="NONE", slave_length=None, big_endian=0, sub_index=None):
    """One REG_ADDR element. sub_index is (type, min, max) or None."""
    attrs = [("ID", reg_id), ("Name", name), ("AddressWidth", width), ("BigEndian", big_endian)]
    if sub_index:
        attrs += [("SubIndexType", sub_index[0]), ("SubIndexMin", sub_index[1]), ("SubIndexMax", sub_index[2])]
    slave = f'<Slave Type="{slave_type}"'
    if slave_length is not None:
        slave += f' Length="{slave_length}"'
    slave += "/>"
    attr_text = " ".join(f"{k}={quoteattr(str(v))}" for k, v in attrs)
    return (f"    <REG_ADDR {attr_text}>\n"
            f"      <MinAddress>{lo}</MinAddress>\n"
            f"      <MaxAddress>{hi}</MaxAddress>\n"
            f"      <Mask>\n"
            f'        <Master Type="{master_type}" Mode="{master_mode}"/>\n'
            f"        {slave}\n"
            f"      </Mask>\n"
            f"    </REG_ADDR>\n")


def protocol(proto_id, name, plcs, station, droit, timing, defaults, registers, comment=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n']
    if comment:
        out.append(f"<!-- {comment} -->\n")
    out.append(f"<PLCProtocol ID=\"{proto_id}\" PLCName={quoteattr(name)}>\n")
    out.append("  <SupportPLC>\n")
    out += [f"    <PLC>{escape(p)}</PLC>\n" for p in plcs]
    out.append("  </SupportPLC>\n")
    out.append("  <StationNumber>\n")
    out.append(f"    <Max>{station[1]}</Max>\n    <Min>{station[0]}</Min>\n    <Default>{station[2]}</Default>\n")
    out.append("  </StationNumber>\n")
    out.append(f'  <Droit Position="{droit}"/>\n')
    out.append("  <SerialPort>\n")
    for key in ("PLCResponceTimeout", "ProtocolTimeout1", "ProtocolTimeout2", "PackegMaxWord",
                "PackegMaxBit", "WordsBrokeInterval", "BitsBrokeInterval", "CommunicationInterval"):
        out.append(f"    <{key}>{timing[key]}</{key}>\n")
    out.append("    <DefaultParam>\n")
    for key in ("Type", "Baud", "ByteSize", "Parity", "StopBits"):
        out.append(f"      <{key}>{defaults[key]}</{key}>\n")
    out.append("    </DefaultParam>\n")
    out.append("  </SerialPort>\n")
    out.append("  <REG_ADDRs>\n")
    out += registers
    out.append("  </REG_ADDRs>\n")
    out.append("</PLCProtocol>\n")
    return "".join(out)


def timing(response, t1, t2, max_word, max_bit, word_gap, bit_gap, interval):
    return {"PLCResponceTimeout": response, "ProtocolTimeout1": t1, "ProtocolTimeout2": t2,
            "PackegMaxWord": max_word, "PackegMaxBit": max_bit, "WordsBrokeInterval": word_gap,
            "BitsBrokeInterval": bit_gap, "CommunicationInterval": interval}


def defaults(line, baud, data_bits, parity, stop_bits):
    # Parity: 0 none, 1 odd, 2 even.
    return {"Type": line, "Baud": baud, "ByteSize": data_bits, "Parity": parity, "StopBits": stop_bits}


# Modbus RTU, the panel as master: the four Modbus data tables, numbered from 1
# as the Modbus application protocol numbers them within each table. Serial
# line default 9600 baud, 8 data bits, even parity, 1 stop bit.
MODBUS_MASTER = protocol(
    1, "Modbus RTU Master",
    ["Modbus RTU slave devices", "PLCs with a Modbus RTU slave port", "Inverters and meters (Modbus RTU)"],
    (1, 247, 1), "Master",
    timing(300, 5, 5, 64, 256, 4, 16, 10),
    defaults("RS485-2", 9600, 8, 2, 1),
    [
        reg(0, "0X", "BIT", 1, 65536, "DEC", "BIT"),                     # coils
        reg(1, "1X", "BIT", 1, 65536, "DEC", "BIT"),                     # discrete inputs
        reg(4, "4X.B", "BIT", 1, 65536, "DEC", "WORD", "DEC", 4),        # bit 0..15 of a holding register
        reg(3, "3X", "WORD", 1, 65536, "DEC", "WORD"),                   # input registers
        reg(4, "4X", "WORD", 1, 65536, "DEC", "WORD"),                   # holding registers
        reg(5, "3X32", "DWORD", 1, 65535, "DEC", "WORD", big_endian=1),  # two input registers, high word first
        reg(6, "4X32", "DWORD", 1, 65535, "DEC", "WORD", big_endian=1),  # two holding registers, high word first
    ])

# Modbus RTU, the panel as slave: the PLC (master) reads and writes the panel's
# own registers, so the protocol names no PLC register. The station is the
# panel's own slave address.
MODBUS_SLAVE = protocol(
    2, "Modbus RTU Slave",
    ["Modbus RTU masters", "PLCs with a Modbus RTU master port"],
    (1, 247, 1), "Slave",
    timing(300, 5, 5, 64, 256, 0, 0, 10),
    defaults("RS485-2", 9600, 8, 2, 1),
    [])

# Mitsubishi FX series over the programming port: inputs and outputs are
# numbered in octal (X0..X377, Y0..Y377); everything else in decimal.
MITSUBISHI_FX = protocol(
    10, "Mitsubishi FX (programming port)",
    ["FX1S", "FX1N", "FX2N", "FX3U", "FX3G"],
    (0, 0, 0), "Master",
    timing(500, 10, 10, 32, 128, 4, 16, 10),
    defaults("RS422", 9600, 7, 2, 1),
    [
        reg(1, "X", "BIT", 0, 0o377, "OCT", "BIT"),
        reg(2, "Y", "BIT", 0, 0o377, "OCT", "BIT"),
        reg(3, "M", "BIT", 0, 8255, "DEC", "BIT"),        # M0..M7679 and the special M8000..M8255
        reg(4, "S", "BIT", 0, 999, "DEC", "BIT"),
        reg(5, "T", "BIT", 0, 255, "DEC", "BIT"),         # timer contacts
        reg(6, "C", "BIT", 0, 255, "DEC", "BIT"),         # counter contacts
        reg(7, "D", "WORD", 0, 8255, "DEC", "WORD"),      # D0..D7999 and the special D8000..D8255
        reg(8, "T", "WORD", 0, 255, "DEC", "WORD"),       # timer current values
        reg(9, "C", "WORD", 0, 199, "DEC", "WORD"),       # 16-bit counter current values
        reg(10, "C32", "DWORD", 200, 255, "DEC", "DWORD"),  # 32-bit counters C200..C255
        reg(11, "D32", "DWORD", 0, 8254, "DEC", "WORD"),  # D(n+1):D(n), low word first
    ])

# Siemens S7-200 over PPI: bit areas are addressed as byte.bit with the bit in
# 0..7; word and double-word areas by their byte address; big-endian values.
SIEMENS_S7_200 = protocol(
    20, "Siemens S7-200 (PPI)",
    ["CPU 221", "CPU 222", "CPU 224", "CPU 224XP", "CPU 226"],
    (0, 126, 2), "Master",
    timing(500, 20, 20, 64, 64, 4, 4, 10),
    defaults("RS485-2", 9600, 8, 2, 1),
    [
        reg(1, "I", "BIT", 0, 15, "DEC", "BYTE", "OCT", 3),
        reg(2, "Q", "BIT", 0, 15, "DEC", "BYTE", "OCT", 3),
        reg(3, "M", "BIT", 0, 31, "DEC", "BYTE", "OCT", 3),
        reg(4, "V", "BIT", 0, 10239, "DEC", "BYTE", "OCT", 3),
        reg(5, "SM", "BIT", 0, 549, "DEC", "BYTE", "OCT", 3),
        reg(6, "VW", "WORD", 0, 10238, "DEC", "BYTE", big_endian=1),
        reg(7, "MW", "WORD", 0, 30, "DEC", "BYTE", big_endian=1),
        reg(8, "AIW", "WORD", 0, 62, "DEC", "BYTE", big_endian=1),
        reg(9, "AQW", "WORD", 0, 62, "DEC", "BYTE", big_endian=1),
        reg(10, "T", "WORD", 0, 255, "DEC", "WORD", big_endian=1),   # timer current values
        reg(11, "C", "WORD", 0, 255, "DEC", "WORD", big_endian=1),   # counter current values
        reg(12, "VD", "DWORD", 0, 10236, "DEC", "BYTE", big_endian=1),
        reg(13, "MD", "DWORD", 0, 28, "DEC", "BYTE", big_endian=1),
    ])

# CANopen: objects of a node's object dictionary, index 1000h..FFFFh with the
# sub-index 00h..FFh. The CAN port takes no serial settings; the defaults below
# only keep the file complete.
CANOPEN = protocol(
    30, "CANopen (SDO)",
    ["CANopen nodes (CiA 301)"],
    (1, 127, 1), "Master",
    timing(500, 10, 10, 1, 1, 0, 0, 10),
    defaults("RS232", 9600, 8, 0, 1),
    [
        reg(1, "OD", "WORD", 0x1000, 0xFFFF, "HEX", "WORD", sub_index=("HEX", 0, 255)),
        reg(2, "OD32", "DWORD", 0x1000, 0xFFFF, "HEX", "DWORD", sub_index=("HEX", 0, 255)),
    ],
    comment="The CAN port ignores the serial settings of this file.")

MANUFACTURERS = [
    # (description, folder, [(file stem, text)])
    ("Modbus", "Modbus", [("ModbusRTU_Master", MODBUS_MASTER), ("ModbusRTU_Slave", MODBUS_SLAVE)]),
    ("Mitsubishi 三菱", "Mitsubishi", [("FX_Series", MITSUBISHI_FX)]),
    ("Siemens 西门子", "Siemens", [("S7-200_PPI", SIEMENS_S7_200)]),
    ("CANopen", "CAN", [("CANopen", CANOPEN)]),
]


def index_file():
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n', "<PLCIndex>\n"]
    for description, folder, _ in MANUFACTURERS:
        out.append(f"  <manufacturer discription={quoteattr(description)} dir={quoteattr(folder)}/>\n")
    out.append("</PLCIndex>\n")
    return "".join(out)


# --------------------------------------------------------------------------
# Panel models

# Key codes of the panel's keyboard (1..19) and of the function key element:
# 0 a touch area bound to no key, 30 the key that opens the keypad entry.
KEYS_FULL = [(0, "(none)"), (1, "ENT"), (2, "PREV"), (3, "NEXT"), (4, "UP"), (5, "DOWN"), (6, "ESC"),
             (7, "F1"), (8, "ALM"), (9, "F2")] + [(10 + i, f"F{3 + i}") for i in range(10)] + [(30, "KEYPAD")]
KEYS_SMALL = KEYS_FULL[:10] + [(30, "KEYPAD")]


def model(model_id, name, description, size, width, height, keys, ports, hw_file, hw_file_2=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           f'<HMI version="1" id="{model_id}" name={quoteattr(name)} discription={quoteattr(description)}>\n',
           f'  <screen size="{size}" resolution_x="{width}" resolution_y="{height}" palette="1"/>\n',
           f'  <hardware key="{len([k for k in keys if 0 < k[0] < 30])}" touch="false" encoder="false"/>\n',
           f"  <HWFile>{hw_file}</HWFile>\n"]
    if hw_file_2:
        out.append(f"  <HWFile_2>{hw_file_2}</HWFile_2>\n")
    out.append("  <keys>\n")
    out += [f'    <key id="{code}" text={quoteattr(text)}/>\n' for code, text in keys]
    out.append("  </keys>\n")
    out += ports
    out.append("</HMI>\n")
    return "".join(out)


def serial_port(port_id, device, rs232, rs485_2, rs485_4):
    flag = lambda on: "Enable" if on else "Disable"
    return (f'  <port id="{port_id}" type="serial" devicename="{device}" rs232="{flag(rs232)}" '
            f'rs485-2="{flag(rs485_2)}" rs485-4="{flag(rs485_4)}"/>\n')


def can_port(port_id, device):
    return f'  <port id="{port_id}" type="can" devicename="{device}" can="Enable"/>\n'


MODELS = [
    ("KM510", model(1, "KM510", "KM510 3.0\" 192x64 单色 (19 键, COM0/COM1/CAN)", "3.0", 192, 64, KEYS_FULL,
                    [serial_port(0, "COM0", 1, 1, 1), serial_port(1, "COM1", 0, 1, 1), can_port(3, "CAN")],
                    "KM510_HW1.bin", "KM510_HW2.bin"),
     ["KM510_HW1.bin", "KM510_HW2.bin"]),
    ("KM310", model(2, "KM310", "KM310 2.4\" 128x64 单色 (9 键, COM0/COM1)", "2.4", 128, 64, KEYS_SMALL,
                    [serial_port(0, "COM0", 1, 0, 0), serial_port(1, "COM1", 0, 1, 0)],
                    "KM310_HW1.bin"),
     ["KM310_HW1.bin"]),
]


# --------------------------------------------------------------------------

def library_files():
    """Every file of the library, as {relative path: bytes}."""
    files = {"plc/index.CFG": index_file().encode("utf-8")}
    for _, folder, protocols in MANUFACTURERS:
        for stem, text in protocols:
            files[f"plc/{folder}/{stem}.CFG"] = text.encode("utf-8")
            for port in range(4):
                files[f"plc/{folder}/{stem}_{port}.bin"] = placeholder(
                    DRIVER_MAGIC, DRIVER_VERSION,
                    f"Placeholder driver {stem} for port {port}: no program code, not for a real panel.")
    for name, text, firmware in MODELS:
        files[f"hardware/{name}.CFG"] = text.encode("utf-8")
        for fw in firmware:
            files[f"hardware/{fw}"] = placeholder(
                FIRMWARE_MAGIC, FIRMWARE_VERSION,
                f"Placeholder firmware {fw}: no program code, not for a real panel.")
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the checked-in files only")
    args = parser.parse_args()
    files = library_files()
    if args.check:
        stale = [rel for rel, data in files.items()
                 if not (LIB / rel).is_file() or (LIB / rel).read_bytes() != data]
        for rel in stale:
            print(f"differs: lib/{rel}")
        return 1 if stale else 0
    for rel, data in files.items():
        path = LIB / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    print(f"wrote {len(files)} files under {LIB}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
