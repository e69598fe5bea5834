#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Reads Drawmere's first message the way a screen reader does, over AT-SPI,
and checks that its caption, text and button are all there; then answers
the start-up drawing's messages, presses About and reads that box, with
this run's drawings and the chart's description."""
import re
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

INTRO = ('The text box is for setting the odds of winning. The default odds are 1 in 30,000. '
         'After the initial drawing, you can change the odds to whatever you like.')


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        yield from descendants(node.get_child_at_index(i))


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                alerts = [n for n in descendants(app) if n.get_role_name() == 'alert']
                if alerts:
                    return alerts[0]
        time.sleep(0.2)
    return None


box = find_application('Drawmere')
if box is None:
    sys.exit('no Drawmere message box on the accessibility bus')
seen = [(node.get_role_name(), node.get_name()) for node in descendants(box)]
expected = [('alert', 'Drawmere'), ('label', INTRO), ('push button', 'OK')]
missing = [item for item in expected if item not in seen]
if missing:
    sys.exit(f'missing {missing}; the box reads as {seen}')


# The last message of a won and of a failed drawing.
LAST_OF_A_DRAWING = re.compile(r'^(It took you about \d+ years to win the lottery\.|\(Sorry\))$')
ABOUT = re.compile(
    r'^Drawmere 1\.00\n'
    r'Enter a lottery once a day, at odds of 1 in N, until you win\.\n'
    r'At odds of 1 in 30000, half of all players win within 20795 entries \(about 57 years\); '
    r'33\.5% are still waiting after 32767 entries\.\n'
    r'Your 1 drawing at these odds: (0 \(0%\) still waiting after 32767 entries; the win took '
    r'\d+ entries|1 \(100%\) still waiting after 32767 entries; none won)\.$')


def label_text(alert):
    """The message; the box's icon place is a label too, hidden when empty."""
    return next((n.get_name() for n in descendants(alert) if n.get_role_name() == 'label'
                 and n.get_state_set().contains(Atspi.StateType.SHOWING)), None)


def press(node, role, name, seconds=20):
    """Presses the control once it shows."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for n in descendants(node):
            if (n.get_role_name() == role and n.get_name() == name
                    and n.get_state_set().contains(Atspi.StateType.SHOWING)):
                n.do_action(0)
                return
        time.sleep(0.1)
    sys.exit(f'no {role} {name!r} shows')


def next_alert(app, after, seconds=20):
    """The first open alert whose text is not the one just answered."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for node in descendants(app):
            if (node.get_role_name() == 'alert'
                    and node.get_state_set().contains(Atspi.StateType.SHOWING)
                    and label_text(node) != after):
                return node
        time.sleep(0.1)
    sys.exit(f'no message after {after!r}')


app = box.get_application()
answered = INTRO
alert = box
while not LAST_OF_A_DRAWING.match(answered):
    press(alert, 'push button', 'OK')
    alert = next_alert(app, answered)
    answered = label_text(alert)
press(alert, 'push button', 'OK')

press(app, 'push button', 'About')
about = next_alert(app, answered)
text = label_text(about)
if not ABOUT.match(text or ''):
    sys.exit(f'About reads as {text!r}')
chart = [n for n in descendants(about) if n.get_role_name() == 'image']
if len(chart) != 1 or not chart[0].get_description().startswith(
        'Chart of the share of players still waiting'):
    sys.exit(f'About\'s chart reads as {[(n.get_name(), n.get_description()) for n in chart]}')
if 'A step curve shows your 1 drawing at these odds' not in chart[0].get_description():
    sys.exit(f'the chart leaves out the drawing: {chart[0].get_description()!r}')
press(about, 'push button', 'OK')
