"""Splits C++ source into identifiers, string literals, comments and the rest.

Shared by tools/rename-names and tools/check-spelling: both must agree on what is a name of ours
(an identifier) and what is data (a string literal, which a save, a template or the server reads).
"""

import os
import re

# Raw strings first, then ordinary strings and characters (with an optional encoding prefix),
# comments, preprocessor-number-like runs (so 0x1Fu is not read as an identifier), identifiers.
_TOKEN = re.compile(
    r"""(?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?:.|\n)*?\)(?P=delim)")"""
    r"""|(?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")"""
    r"""|(?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')"""
    r"""|(?P<line>//[^\n]*)"""
    r"""|(?P<block>/\*(?:.|\n)*?\*/)"""
    r"""|(?P<num>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.'])*)"""
    r"""|(?P<ident>[A-Za-z_][A-Za-z0-9_]*)"""
)

# The sub-words of a name: "EDBConfg_Item" -> EDB, Confg, Item; "gainRawerd" -> gain, Rawerd.
SUBWORD = re.compile(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|[0-9]+")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
CODE_ROOTS = ("game", "engine", "app", "backend", "server", "tests", "bench")

CXX_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
    char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
    co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
    extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
    nullptr operator or or_eq private protected public register reinterpret_cast requires return
    short signed sizeof static static_assert static_cast struct switch template this thread_local
    throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
    xor xor_eq""".split()
)


class Token:
    __slots__ = ("kind", "text", "start")

    def __init__(self, kind, text, start):
        self.kind = kind  # ident, string, char, comment, number, other
        self.text = text
        self.start = start


def tokenize(source):
    """Every character of source lands in exactly one token, so joining the texts gives it back."""
    tokens = []
    pos = 0
    for m in _TOKEN.finditer(source):
        if m.start() > pos:
            tokens.append(Token("other", source[pos : m.start()], pos))
        kind = m.lastgroup
        if kind == "delim":
            kind = "raw"
        kind = {"raw": "string", "str": "string", "chr": "char", "line": "comment", "block": "comment"}.get(
            kind, "ident" if kind == "ident" else "number"
        )
        tokens.append(Token(kind, m.group(0), m.start()))
        pos = m.end()
    if pos < len(source):
        tokens.append(Token("other", source[pos:], pos))
    return tokens


def is_include_path(tokens, index):
    """A string token that is the path of an #include line."""
    j = index - 1
    while j >= 0 and tokens[j].kind == "other" and tokens[j].text.strip() == "":
        j -= 1
    if j < 1 or tokens[j].kind != "ident" or tokens[j].text != "include":
        return False
    before = tokens[j - 1]
    return before.kind == "other" and before.text.rstrip(" \t").endswith("#")


def protected_spans(source, tokens):
    """Spans whose identifiers a macro turns into strings: a JSON mapping macro makes member names
    the JSON keys a save or the server reads, and a #define that stringifies its parameter."""
    spans = []
    for i, t in enumerate(tokens):
        if t.kind == "ident" and t.text.startswith("NLOHMANN_"):
            depth = 0
            end = None
            for u in tokens[i + 1 :]:
                if u.kind == "other":
                    for k, ch in enumerate(u.text):
                        if ch == "(":
                            depth += 1
                        elif ch == ")":
                            depth -= 1
                            if depth == 0:
                                end = u.start + k
                                break
                    if end is not None:
                        break
            if end is not None:
                # The first argument is the type; the members after it become the keys.
                first_comma = source.find(",", t.start, end)
                if first_comma != -1:
                    spans.append((first_comma, end))
    for m in re.finditer(r"^[ \t]*#[ \t]*define\b(?:[^\n]|\\\n)*", source, re.M):
        if re.search(r"(?<![#'\"])#[ \t]*[A-Za-z_]", m.group(0)[m.group(0).index("define") :]):
            spans.append((m.start(), m.end()))
    return spans


def source_files(root, roots=CODE_ROOTS):
    for top in roots:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith(".") and not d.startswith("build"))
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(dirpath, name)


def string_words(tokens):
    """Identifier-like words inside string literals: the spellings data depends on."""
    words = set()
    for t in tokens:
        if t.kind == "string":
            words.update(WORD.findall(t.text[1:] if t.text.startswith('"') else t.text))
    return words
