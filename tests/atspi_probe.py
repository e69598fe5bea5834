#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Reads Drawmere the way a screen reader does, over AT-SPI.

Usage: atspi_probe.py [read|answer]
read (on an X server): checks the first message's caption, text and button,
answers every message, checks that the main window is a frame named by its
title holding the four controls and that its WM_CLASS holds the class that
the desktop entry $DRAWMERE_DESKTOP_ENTRY gives, and reads the controls in
tab order, Tab pressed as a user would; then presses About and reads that box,
with this run's drawings and the chart's description. answer: only answers
the messages and presses Quit, through the buttons' actions, on any display.
Both end the program with its Quit button."""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

SECONDS = 20
INTRO = ('The text box is for setting the odds of winning. The default odds are 1 in 30,000. '
         'After the initial drawing, you can change the odds to whatever you like.')
TITLE = 'Drawmere By, Tavishu'
CONTROLS = [('text', 'Odds: 1 in'), ('push button', 'Play Again?'), ('push button', 'About'),
            ('push button', 'Quit')]
TAB_ORDER = [('push button', 'Quit'), ('push button', 'About'), ('text', 'Odds: 1 in'),
             ('push button', 'Play Again?')]


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child)


def described(node):
    return node.get_role_name(), node.get_name()


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def wait_for(what, find):
    deadline = time.monotonic() + SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f'no {what} within {SECONDS} seconds')


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'Drawmere':
            return app
    return None
# About after the start-up drawing, the one drawing of this run.
ABOUT = re.compile(
    r'^Drawmere 1\.00\n'
    r'Enter a lottery once a day, at odds of 1 in N, until you win\.\n'
    r'At odds of 1 in 30000, half of all players win within 20795 entries \(about 57 years\); '
    r'33\.5% are still waiting after 32767 entries\.\n'
    r'Your 1 drawing at these odds: (0 \(0%\) still waiting after 32767 entries; the win took '
    r'\d+ (entry|entries)|1 \(100%\) still waiting after 32767 entries; none won)\.$')
CHART = 'Chart of the share of players still waiting'
CHART_DRAWING = 'A step curve shows your 1 drawing at these odds'


def top_level(app, role):
    """The application's showing top-level window of that role."""
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None and window.get_role_name() == role and showing(window):
            return window
    return None


def press(node, name):
    buttons = [n for n in descendants(node) if described(n) == ('push button', name)]
    if not buttons:
        sys.exit(f'no {name} button in {[described(n) for n in descendants(node)]}')
    buttons[0].do_action(0)


def answer_messages(app):
    """Presses OK in every message box until the main window shows."""
    while True:
        found = wait_for('message box or main window',
                         lambda: top_level(app, 'alert') or top_level(app, 'frame'))
        if found.get_role_name() == 'frame':
            return found
        press(found, 'OK')
        wait_for('closing message box', lambda: not showing(found) or None)


def read_first_message(app):
    box = wait_for('Drawmere message box', lambda: top_level(app, 'alert'))
    seen = [described(node) for node in descendants(box)]
    expected = [('alert', 'Drawmere'), ('label', INTRO), ('push button', 'OK')]
    missing = [item for item in expected if item not in seen]
    if missing:
        sys.exit(f'missing {missing}; the box reads as {seen}')


def focused(window):
    for node in descendants(window):
        if node is not window and node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return described(node)
    return None


def read_window(window):
    if described(window) != ('frame', TITLE):
        sys.exit(f'the main window reads as {described(window)}')
    controls = [described(window.get_child_at_index(i)) for i in range(window.get_child_count())]
    if controls != CONTROLS:
        sys.exit(f'the main window holds {controls}, expected {CONTROLS}')


def x_window():
    return subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', f'^{TITLE}$'],
                          check=True, timeout=SECONDS, capture_output=True,
                          text=True).stdout.split()[0]


def read_window_class(window_id):
    """The desktop matches an X window to its launcher by WM_CLASS."""
    with open(os.environ['DRAWMERE_DESKTOP_ENTRY'], encoding='utf-8') as entry:
        wanted = [line.split('=', 1)[1].strip() for line in entry
                  if line.startswith('StartupWMClass=')]
    shown = subprocess.run(['xprop', '-id', window_id, 'WM_CLASS'], check=True, timeout=SECONDS,
                           capture_output=True, text=True).stdout
    if not wanted or wanted[0] not in re.findall(r'"([^"]*)"', shown):
        sys.exit(f'the desktop entry names the window class {wanted}, the window has {shown}')


def read_tab_order(window, window_id):
    # A desktop gives the new window the focus; Xvfb has no window manager.
    subprocess.run(['xdotool', 'windowfocus', '--sync', window_id], check=True, timeout=SECONDS)
    order = [wait_for('focused control', lambda: focused(window))]
    for _ in TAB_ORDER:
        subprocess.run(['xdotool', 'key', 'Tab'], check=True, timeout=SECONDS)
        order.append(wait_for('focus moving on', lambda: focused(window) != order[-1]
                              and focused(window)))
    expected = [('push button', 'Play Again?')] + TAB_ORDER
    if order != expected:
        sys.exit(f'the focus went {order}, expected {expected}')


def message_text(box):
    """The message; the box's place for a picture is a label too, hidden when empty."""
    return next((node.get_name() for node in descendants(box)
                 if node.get_role_name() == 'label' and showing(node)), None)


def read_about(app, window):
    press(window, 'About')
    box = wait_for('About box', lambda: top_level(app, 'alert'))
    text = message_text(box)
    if not ABOUT.match(text or ''):
        sys.exit(f'About reads as {text!r}')
    chart = [node for node in descendants(box) if node.get_role_name() == 'image']
    if len(chart) != 1 or not chart[0].get_description().startswith(CHART):
        sys.exit(f'About\'s chart reads as {[described(node) for node in chart]}')
    if CHART_DRAWING not in chart[0].get_description():
        sys.exit(f'the chart leaves out the drawing: {chart[0].get_description()!r}')
    press(box, 'OK')
    wait_for('closing About box', lambda: not showing(box) or None)


def main(mode):
    app = wait_for('Drawmere on the accessibility bus', application)
    if mode == 'read':
        read_first_message(app)
    window = answer_messages(app)
    if mode == 'read':
        read_window(window)
        window_id = x_window()
        read_window_class(window_id)
        read_tab_order(window, window_id)
        read_about(app, window)
    press(window, 'Quit')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'read')
