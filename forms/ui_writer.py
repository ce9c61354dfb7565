"""Pieces for writing Qt Designer .ui files, shared by the form scripts in this folder.

A form is a tree of Widget, Grid and Spacer nodes. A node's properties are XML strings made by
the helpers below and are written in the order given; document() writes the whole file, one
element a line, each level one space further in. Standard library only; the output is
deterministic, so a script run again rewrites its committed form byte for byte.
"""

from xml.sax.saxutils import escape

MAX = 16777215  # Qt's largest widget extent
ACTIVE_STATES = ("activeoff", "activeon", "selectedoff", "selectedon")


# --- properties -------------------------------------------------------------------------------

def string(text, notr=False, short_empty=True):
    """A <string>; an empty one is written <string/> unless `short_empty` is False."""
    attribute = ' notr="true"' if notr else ""
    if text == "" and short_empty:
        return f"<string{attribute}/>"
    return f"<string{attribute}>{escape(text)}</string>"


def prop(name, value):
    return f'<property name="{name}">{value}</property>'


def geometry(x, y, w, h):
    return prop("geometry", f"<rect><x>{x}</x><y>{y}</y><width>{w}</width><height>{h}</height></rect>")


def size_prop(name, w, h):
    return prop(name, f"<size><width>{w}</width><height>{h}</height></size>")


def fixed(w, h):
    return [size_prop("minimumSize", w, h), size_prop("maximumSize", w, h)]


def number(name, value):
    return prop(name, f"<number>{value}</number>")


def boolean(name, value):
    return prop(name, f"<bool>{'true' if value else 'false'}</bool>")


def enum(name, value):
    return prop(name, f"<enum>{value}</enum>")


def text(value, short_empty=True):
    return prop("text", string(value, short_empty=short_empty))


def sheet(value):
    return prop("styleSheet", string(value, notr=True))


def font(family, point_size=None, bold=False, weight=None):
    parts = f"<family>{family}</family>"
    if point_size is not None:
        parts += f"<pointsize>{point_size}</pointsize>"
    if weight is not None:
        parts += f"<weight>{weight}</weight>"
    if bold:
        parts += "<bold>true</bold>"
    return prop("font", f"<font>{parts}</font>")


def cursor(shape):
    return prop("cursor", f"<cursorShape>{shape}</cursorShape>")


def focus(policy):
    return enum("focusPolicy", f"Qt::{policy}")


def size_policy(horizontal, vertical):
    return prop("sizePolicy", f'<sizepolicy hsizetype="{horizontal}" vsizetype="{vertical}">'
                              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>")


def centred():
    return prop("alignment", "<set>Qt::AlignCenter</set>")


def right_aligned():
    return prop("alignment", "<set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set>")


def icon(resource, pictures):
    """An icon from resources/`resource` holding `pictures`, a list of (mode-state tag, path);
    the first picture is the fallback."""
    images = "".join(f"<{tag}>{path}</{tag}>" for tag, path in pictures)
    return prop("icon", f'<iconset resource="../resources/{resource}">{images}{pictures[0][1]}</iconset>')


def active_icon(resource, normal, active):
    """An icon showing `active` while its button is active or selected."""
    return icon(resource, [("normaloff", normal)] + [(state, active) for state in ACTIVE_STATES])


def title(value):
    """A page's title attribute (a tab's text)."""
    return f'<attribute name="title">{string(value)}</attribute>'


# --- the tree ---------------------------------------------------------------------------------

class Widget:
    def __init__(self, cls, name, props=(), children=(), layout=None, attributes=()):
        self.cls, self.name = cls, name
        self.props, self.children = list(props), list(children)
        self.layout, self.attributes = layout, list(attributes)

    def lines(self, depth):
        pad = " " * depth
        out = [f'{pad}<widget class="{self.cls}" name="{self.name}">']
        out += [f"{pad} {p}" for p in self.props]
        out += [f"{pad} {a}" for a in self.attributes]
        if self.layout:
            out += self.layout.lines(depth + 1)
        for child in self.children:
            out += child.lines(depth + 1)
        out.append(f"{pad}</widget>")
        return out


class Grid:
    """A QGridLayout; items are (row, column, node) or (row, column, row span, column span, node)."""

    def __init__(self, name, props, items):
        self.name, self.props, self.items = name, props, items

    def lines(self, depth):
        pad = " " * depth
        out = [f'{pad}<layout class="QGridLayout" name="{self.name}">']
        out += [f"{pad} {p}" for p in self.props]
        for item in self.items:
            row, column, node = item[0], item[1], item[-1]
            span = ""
            if len(item) == 5:
                span = (f' rowspan="{item[2]}"' if item[2] != 1 else "") + \
                       (f' colspan="{item[3]}"' if item[3] != 1 else "")
            out.append(f'{pad} <item row="{row}" column="{column}"{span}>')
            out += node.lines(depth + 2)
            out.append(f"{pad} </item>")
        out.append(f"{pad}</layout>")
        return out


class Spacer:
    def __init__(self, name, orientation, size_type, w, h):
        self.name, self.orientation, self.size_type, self.w, self.h = name, orientation, size_type, w, h

    def lines(self, depth):
        pad = " " * depth
        return [f'{pad}<spacer name="{self.name}">',
                f"{pad} {enum('orientation', 'Qt::' + self.orientation)}",
                f"{pad} {enum('sizeType', 'QSizePolicy::' + self.size_type)}",
                f"{pad} {size_prop('sizeHint', self.w, self.h)}",
                f"{pad}</spacer>"]


def margins(left, top, right, bottom):
    """The layout margins; a None one is left out (the style's default)."""
    values = (("leftMargin", left), ("topMargin", top), ("rightMargin", right), ("bottomMargin", bottom))
    return [number(name, value) for name, value in values if value is not None]


def grid(name, items, spacing=0, margin=(0, 0, 0, 0)):
    return Grid(name, margins(*margin) + [number("spacing", spacing)], items)


# --- the file ---------------------------------------------------------------------------------

def document(root, custom_widgets=(), resources=()):
    """The whole .ui text for the top widget `root`. `custom_widgets` are (class, base class,
    header) of container widgets; `resources` are .qrc file names in resources/."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', f" <class>{root.name}</class>"]
    lines += root.lines(1)
    if custom_widgets:
        lines.append(" <customwidgets>")
        for cls, base, header in custom_widgets:
            lines += ["  <customwidget>", f"   <class>{cls}</class>", f"   <extends>{base}</extends>",
                      f"   <header>{header}</header>", "   <container>1</container>", "  </customwidget>"]
        lines.append(" </customwidgets>")
    lines.append(" <resources>" if resources else " <resources/>")
    if resources:
        lines += [f'  <include location="../resources/{name}"/>' for name in resources]
        lines.append(" </resources>")
    lines.append(" <connections/>")
    lines.append("</ui>")
    return "\n".join(lines) + "\n"


def write(path, root, custom_widgets=(), resources=()):
    with open(path, "w", encoding="utf-8") as out:
        out.write(document(root, custom_widgets, resources))
