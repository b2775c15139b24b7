"""TITLE.TT and the four test passages Test1.tt to Test4.tt.

The passages are written in tools/passages/; here they are set as a typist sets
them: paragraphs wrapped at 72 columns, the first line of a paragraph indented by
five blanks (the tester's TAB skips them), two blanks after every sentence, and
no blank at the end of a line.  A paragraph of short lines only (a salutation, a
signature) keeps its lines as written, without indent.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH = 72
INDENT = "     "
TITLES = ["The Lighthouse", "A Letter to a Customer", "The Town Budget",
          "Finishing the Report", "Alphabet Keys Words", "Sentences and Punctuation",
          "Number Keys Mix", "Symbols Mix"]
LENGTHS = [3, 3, 2, 2]  # screens of seven lines, tests 5 to 8

# A sentence ends at . ? or ! (perhaps closed by a quote or a bracket) when the
# next word begins with a capital or an opening quote.
SENTENCE_END = re.compile(r'([.?!]["\)]?) (?=["A-Z])')


def title_lines():
    return TITLES + [str(n) for n in LENGTHS]


def set_paragraph(text):
    given = text.strip().split("\n")
    if all(len(line) <= 40 for line in given):
        return [" ".join(line.split()) for line in given]
    text = SENTENCE_END.sub(r"\1  ", " ".join(text.split()))
    lines = []
    words = re.findall(r"\S+ *", text)
    line = INDENT
    for word in words:
        bare = word.rstrip(" ")
        if len(line) + len(bare) > WIDTH and line.strip():
            lines.append(line.rstrip(" "))
            line = ""
        line += word
    lines.append(line.rstrip(" "))
    return lines


def passage_lines(number):
    with open(os.path.join(HERE, "passages", "test%d.txt" % number), encoding="ascii") as src:
        paragraphs = src.read().split("\n\n")
    lines = []
    for paragraph in paragraphs:
        if paragraph.strip():
            if lines:
                lines.append("")
            lines += set_paragraph(paragraph)
    assert sum(1 for line in lines if line) <= 49
    assert all(len(line) <= 76 for line in lines)
    return lines
