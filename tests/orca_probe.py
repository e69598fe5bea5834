#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Runs the Orca screen reader against Drawmere on the X server in $DISPLAY,
plays a user who answers the messages and tabs round the window, and checks
what Orca says at each step.

Usage: orca_probe.py PROGRAM. Expects a D-Bus session of its own and
XDG_RUNTIME_DIR, XDG_CONFIG_HOME pointing at private folders, with a
speech-dispatcher configuration there (see orca-reads-window.sh)."""
import os
import pty
import re
import subprocess
import sys
import threading
import time

STEP_SECONDS = 30
# Orca's first start in a fresh home reads its whole Python package.
START_SECONDS = 60
INTRO = ('The text box is for setting the odds of winning. The default odds are 1 in 30,000. '
         'After the initial drawing, you can change the odds to whatever you like.')
FAILURE = ['It took you too long to win the lottery.', 'You are dead.', '(Sorry)']
BOX = 'alert Drawmere.'
OK = 'OK push button.'
WINDOW = 'Drawmere By, Tavishu frame.'
PLAY_AGAIN, QUIT, ABOUT = 'Play Again? push button.', 'Quit push button.', 'About push button.'
ODDS = 'Odds: 1 in text.'
ODDS_HINT = 'The odds of winning, as 1 in this number.'


class Failure(Exception):
    pass


class Speech:
    """What Orca says, read line by line from its debug output. Orca writes
    that through a terminal, so it arrives as it is written."""

    # One utterance, which may span lines: SPEECH OUTPUT: 'text' {voice}
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{[^{}]*\}$", re.S)

    def __init__(self, fd):
        self.said = []
        self._heard = 0
        self._changed = threading.Condition()
        threading.Thread(target=self._read, args=(fd,), daemon=True).start()

    def _read(self, fd):
        pending = None
        with os.fdopen(fd, 'rb', buffering=0) as terminal:
            buffer = b''
            while True:
                try:
                    chunk = terminal.read(65536)
                except OSError:
                    return
                if not chunk:
                    return
                buffer += chunk
                *lines, buffer = buffer.split(b'\n')
                for raw in lines:
                    line = raw.decode('utf-8', 'replace').rstrip('\r')
                    if pending is None and 'SPEECH OUTPUT: ' not in line:
                        continue
                    pending = line if pending is None else pending + '\n' + line
                    match = self.UTTERANCE.search(pending)
                    if match:
                        with self._changed:
                            self.said.append(match.group(1).strip())
                            self._changed.notify_all()
                        pending = None

    def expect(self, *expected, exact=True, seconds=STEP_SECONDS):
        """Waits until Orca has said each of expected, in order, since the
        last call, and returns what it said up to the last of them; key
        echoes between them are allowed, and with exact=False anything else
        too. What Orca said after the last stays for the next call, however
        far it got ahead of the test (as it does on a busy machine)."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while True:
                heard = [(index, utterance) for index, utterance in enumerate(self.said)
                         if index >= self._heard and not self._echo(utterance)]
                end = _end_of(expected, heard, exact)
                if end is not None:
                    self._heard = end
                    return [utterance for index, utterance in heard if index < end]
                said = [utterance for _, utterance in heard]
                if exact and said and list(expected[:len(said)]) != said[:len(expected)]:
                    raise Failure(f'Orca said {said}, expected {list(expected)}')
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure(f'Orca said {said}, expected {list(expected)}')
                self._changed.wait(left)

    @staticmethod
    def _echo(utterance):
        return utterance.lower() in ('tab', 'return')


def _end_of(expected, heard, exact):
    """Where in Orca's utterances the last of expected was said (one past
    it), or None while they have not all been said; heard holds the
    utterances since the last step, each with its place."""
    if exact:
        said = [utterance for _, utterance in heard[:len(expected)]]
        return heard[len(expected) - 1][0] + 1 if said == list(expected) else None
    wanted = iter(expected)
    item = next(wanted)
    for index, utterance in heard:
        if utterance == item:
            item = next(wanted, None)
            if item is None:
                return index + 1
    return None


def run(command, seconds=STEP_SECONDS):
    subprocess.run(command, check=True, timeout=seconds, stdout=subprocess.DEVNULL)


def key(name):
    run(['xdotool', 'key', name])


def wait_for_path(path, process, what):
    deadline = time.monotonic() + STEP_SECONDS
    while not os.path.exists(path):
        if process.poll() is not None or time.monotonic() > deadline:
            raise Failure(f'{what} did not start')
        time.sleep(0.05)


def answer_boxes(speech):
    """The intro, then the first drawing's two result boxes or its three
    failure boxes, each answered with Return."""
    speech.expect(BOX, INTRO, OK)
    key('Return')
    speech.expect(BOX, exact=False)
    texts = []
    while True:
        heard = speech.expect(OK, exact=False)
        texts.append(heard[0])
        key('Return')
        if texts[0].startswith('Your random chance number was') and len(texts) == 2:
            return texts
        if texts == FAILURE:
            return texts
        if len(texts) >= 3:
            raise Failure(f'the first drawing showed {texts}')
        speech.expect(BOX)


def converse(program, speech):
    """The user's side, step by step; returns the program's exit status."""
    answer_boxes(speech)
    # A desktop gives the new window the focus; Xvfb has no window manager.
    run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Drawmere By, Tavishu$',
         'windowfocus', '--sync'])
    speech.expect(WINDOW, PLAY_AGAIN)
    key('Tab')
    speech.expect(QUIT)
    key('Tab')
    speech.expect(ABOUT)
    key('Tab')
    speech.expect('30000', 'selected', ODDS, '30000 selected.', ODDS_HINT)
    # Typing replaces the selected odds; Orca echoes the key.
    run(['xdotool', 'type', '1'])
    speech.expect('1')
    key('Tab')
    # Leaving the box, Orca may first say what became of its selection.
    speech.expect(PLAY_AGAIN, exact=False)
    for step in (QUIT, ABOUT):
        key('Tab')
        speech.expect(step)
    key('Tab')
    speech.expect('1', 'selected', ODDS, '1 selected.', ODDS_HINT)
    key('Tab')
    speech.expect(PLAY_AGAIN, exact=False)
    key('Tab')
    speech.expect(QUIT)
    key('Return')
    return program.wait(timeout=STEP_SECONDS)


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(program_path):
    runtime = os.environ['XDG_RUNTIME_DIR']
    errors = os.path.join(runtime, 'program-errors')
    started = []
    speech = orca = None
    try:
        # Started here, not by Orca, so that it ends with the test.
        speechd = subprocess.Popen(['speech-dispatcher', '--run-single', '--timeout', '0'],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(speechd)
        wait_for_path(os.path.join(runtime, 'speech-dispatcher', 'speechd.sock'), speechd,
                      'speech-dispatcher')

        terminal, orca_end = pty.openpty()
        orca = subprocess.Popen(['orca', '--debug-file=/dev/stdout',
                                 '--user-prefs=' + os.path.join(runtime, 'orca')],
                                stdin=subprocess.DEVNULL, stdout=orca_end, stderr=orca_end)
        os.close(orca_end)
        started.append(orca)
        speech = Speech(terminal)
        speech.expect('Screen reader on.', exact=False, seconds=START_SECONDS)

        # Qt turns its accessibility on by itself when it sees a screen reader.
        program = subprocess.Popen([program_path], stdout=subprocess.DEVNULL,
                                   stderr=open(errors, 'wb'))
        started.append(program)
        status = converse(program, speech)
        if status != 0:
            raise Failure(f'Quit ended the program with status {status}')
    except (Failure, subprocess.SubprocessError) as error:
        transcript = '\n  '.join(speech.said) if speech else '(Orca did not start)'
        if orca is not None and orca.poll() is not None:
            # Orca will not start while another one of this user's runs.
            transcript += f'\n(Orca ended with status {orca.returncode})'
        if os.path.exists(errors):
            with open(errors, encoding='utf-8', errors='replace') as said:
                transcript += '\nThe program wrote:\n' + said.read()
        sys.exit(f'{error}\nOrca said:\n  {transcript}')
    finally:
        for process in reversed(started):
            stop(process)


if __name__ == '__main__':
    main(sys.argv[1])
