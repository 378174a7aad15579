// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the three boxes, the calendar, «الصفات» and «إعادة», the four paragraphs, the Help
// menu and sharing. Every answer and every word is the engine's.
import { Workbox } from 'workbox-window';
import words from 'virtual:qelvaran-words';
import { startEngine } from './engine.js';
import { copyReading, shareReading, canShare } from './sharing.js';

const $ = (id) => document.getElementById(id);

// The boxes from right to left, each with its next one.
const boxes = ['day', 'month', 'year'].map((field, index) => ({
  field,
  input: $(`Text${index + 1}`),
  caption: words.boxes[index].caption,
  reason: $(`reason-${field}`),
  form: $(`form-${field}`),
}));
boxes.forEach((box, index) => { box.next = boxes[index + 1]; });

// The paragraphs top to bottom, as the answer gives them.
const paragraphs = ['Label4', 'Label6', 'Label5', 'Label7'].map((id) => $(id));
const hijriChoice = $('hijri');
const hijriLine = $('hijri-line');
const announcer = $('announcer');

// The script runs: the page is no longer one that cannot start (opened from a file, say). It
// says so again only if the engine fails to start.
$('unstarted').hidden = true;

let engine;
let shownAnswer = null;   // the reading on show, for copy and share
let beforePaste = null;   // the boxes before a whole date was pasted, for undo
let movingFocus = false;  // the page moves the focus, not the user

// A text as it is shown, and for the ear its spoken form where that differs.
function showText(element, shown, spoken) {
  element.textContent = '';
  if (!spoken || spoken === shown) {
    element.append(shown);
    return;
  }
  const seen = document.createElement('span');
  seen.setAttribute('aria-hidden', 'true');
  seen.textContent = shown;
  const heard = document.createElement('span');
  heard.className = 'spoken';
  heard.textContent = spoken;
  element.append(seen, heard);
}

// Said through the live region; emptied first, so that the same words are said again.
function announce(text) {
  announcer.textContent = '';
  requestAnimationFrame(() => { announcer.textContent = text; });
}

function focusWithoutClearing(element) {
  movingFocus = true;
  element.focus();
  movingFocus = false;
}

// The reason under a box: a note on a refused key or piece, or the box's fault in a reading.
function showReason(box, text, spoken, fault) {
  box.reason.textContent = '';
  if (fault) {
    box.input.setAttribute('aria-invalid', 'true');
    const description = document.createElement('span');
    description.className = 'visually-hidden';
    description.textContent = `${words.faultDescription} ، `;
    box.reason.append(description);
  }
  const reason = document.createElement('span');
  showText(reason, text, spoken);
  box.reason.append(reason);
}

function clearReasons() {
  for (const box of boxes) {
    box.input.removeAttribute('aria-invalid');
    box.reason.textContent = '';
  }
}

function clearResults() {
  shownAnswer = null;
  for (const paragraph of paragraphs) {
    paragraph.hidden = true;
    paragraph.classList.remove('error-display');
    paragraph.querySelector('p').textContent = '';
  }
  $('reading').hidden = true;
  hijriLine.textContent = '';
}

function showParagraphs(answer) {
  answer.paragraphs.forEach((shown, index) => {
    showText(paragraphs[index].querySelector('p'), shown.text, shown.spoken);
    paragraphs[index].hidden = shown.text === '';
  });
  $('reading').hidden = answer.paragraphs.every((shown) => shown.text === '');
  $('introduction').hidden = true;
  // A refusal shows the error display, in large type, as the last paragraph at most.
  paragraphs[3].classList.toggle('error-display', !answer.read && answer.paragraphs[3].text !== '');
  $('copy').hidden = !answer.read;
  $('share').hidden = !answer.read || !canShare();
}

function Command1_Click() {
  const answer = engine.answer(boxes[0].input.value, boxes[1].input.value, boxes[2].input.value,
                               hijriChoice.checked);
  clearResults();
  clearReasons();
  beforePaste = null;
  showParagraphs(answer);
  if (!answer.read) {
    for (const fault of answer.faults) {
      showReason(boxes.find((box) => box.field === fault.box), fault.reason, fault.spoken, true);
    }
    // The focus stays where it was. Said: the error display, then every box at fault with
    // its reason, the box at fault first.
    const errorDisplay = answer.paragraphs[3].spoken;
    const said = answer.faults.map((fault) => {
      const box = boxes.find((each) => each.field === fault.box);
      return `${box.caption} ، ${words.faultDescription} ، ${fault.spoken}`;
    });
    announce([errorDisplay, ...said].filter(Boolean).join(' ، '));
    return;
  }
  shownAnswer = answer;
  showText(hijriLine, answer.hijriLine, answer.hijriLineSpoken);
  if (answer.hijriLineSpoken) announce(answer.hijriLineSpoken);
  // The first paragraph takes the focus, and a screen reader reads it.
  focusWithoutClearing(paragraphs.find((paragraph) => !paragraph.hidden));
}

function Command2_Click() {
  focusWithoutClearing(boxes[0].input);
  clearResults();
  clearReasons();
  for (const box of boxes) box.input.value = '';
  // A fresh start is a Gregorian one.
  hijriChoice.checked = false;
  showForms();
  beforePaste = null;
}

// Each box describes the form it expects, in the calendar chosen.
function showForms() {
  for (const box of boxes) {
    box.form.textContent = hijriChoice.checked ? box.form.dataset.hijriForm : box.form.dataset.form;
  }
}

function boxAtKey(box) {
  const { value, selectionStart, selectionEnd } = box.input;
  return {
    length: [...value].length,
    selection: selectionStart !== selectionEnd,
    caretAtEnd: selectionEnd === value.length,
    nextIsEmpty: box.next ? box.next.input.value === '' : false,
  };
}

function moveOn(box) {
  focusWithoutClearing(box.next.input);
  box.next.input.select();
}

// A typed character, judged as the window's box judges a key.
function Text_KeyPress(box, event) {
  const typed = event.data;
  if ([...typed].length > 1) {
    // A keyboard's suggestion or a dictated number: taken as a piece.
    event.preventDefault();
    takePiece(box, typed);
    return;
  }
  const judged = engine.judgeKey(typed, box.field, boxAtKey(box));
  switch (judged.outcome) {
    case 'take':
      if (!box.input.hasAttribute('aria-invalid')) box.reason.textContent = '';
      return;
    case 'moveOn':
      event.preventDefault();
      moveOn(box);
      return;
    case 'goOnIntoNext':
      event.preventDefault();
      moveOn(box);
      document.execCommand('insertText', false, typed);
      return;
    default:
      // Refused aloud: said beside the box, never dropped in silence.
      event.preventDefault();
      showReason(box, judged.reason, judged.reason, false);
      announce(judged.reason);
  }
}

// A piece pasted, dropped or suggested: digits go into the box, a whole date into the three.
function takePiece(box, piece) {
  const judged = engine.judgePiece(piece, box.field);
  if (judged.kind === 'digits') {
    const { value, selectionStart, selectionEnd } = box.input;
    const room = words.boxes[boxes.indexOf(box)].limit -
      [...value.slice(0, selectionStart)].length - [...value.slice(selectionEnd)].length;
    // What was just put in gives way first, as in a full box.
    const kept = [...judged.text].slice(0, Math.max(room, 0)).join('');
    if (kept) document.execCommand('insertText', false, kept);
    return;
  }
  if (judged.kind === 'date') {
    beforePaste = { values: boxes.map((each) => each.input.value), hijri: hijriChoice.checked };
    boxes[0].input.value = judged.day;
    boxes[1].input.value = judged.month;
    boxes[2].input.value = judged.year;
    const hijriBefore = hijriChoice.checked;
    // An unmarked date keeps the calendar chosen.
    if (judged.calendar) hijriChoice.checked = judged.calendar === 'hijri';
    showForms();
    clearReasons();
    tellTheBoxes(hijriBefore);
    return;
  }
  showReason(box, judged.reason, judged.reason, false);
  announce(judged.reason);
}

// Said after a whole date was pasted or taken back: what the three boxes now read, and the
// calendar when that changed it.
function tellTheBoxes(hijriBefore) {
  const read = boxes.map((each) => `${each.caption} ${each.input.value}`.trim());
  if (hijriChoice.checked !== hijriBefore) {
    read.push(hijriChoice.checked ? words.hijriChoiceSpoken : words.gregorianChosenSpoken);
  }
  announce(read.join(' ، '));
}

// Undo takes back a whole date pasted, in all three boxes and the calendar.
function undoPaste(event) {
  if (!beforePaste) return;
  event.preventDefault();
  const hijriBefore = hijriChoice.checked;
  boxes.forEach((box, index) => { box.input.value = beforePaste.values[index]; });
  hijriChoice.checked = beforePaste.hijri;
  showForms();
  beforePaste = null;
  tellTheBoxes(hijriBefore);
}

function Text_GotFocus() {
  if (!movingFocus) clearResults();
}

for (const box of boxes) {
  box.input.addEventListener('focus', Text_GotFocus);
  box.input.addEventListener('beforeinput', (event) => {
    // Before the engine has started, a box takes what it is given; the reading cleans it.
    if (!engine) return;
    if (event.inputType === 'historyUndo') {
      undoPaste(event);
    } else if (event.inputType === 'insertText' && event.data) {
      Text_KeyPress(box, event);
    } else if (event.inputType === 'insertFromPaste') {
      // Taken here rather than from the paste event, which stays the browser's own.
      const pasted = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
      event.preventDefault();
      takePiece(box, pasted);
    } else {
      beforePaste = null;
    }
  });
  box.input.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && !event.shiftKey && event.key.toLowerCase() === 'z') {
      undoPaste(event);
    }
  });
  box.input.addEventListener('drop', (event) => {
    if (!engine) return;
    event.preventDefault();
    focusWithoutClearing(box.input);
    takePiece(box, event.dataTransfer.getData('text/plain'));
  });
}

function showMessage(text) {
  $('message-text').textContent = text;
  $('message').showModal();
}

function closeMenus() {
  for (const menu of document.querySelectorAll('details.menu')) menu.open = false;
}

function startHelpMenu() {
  for (const item of document.querySelectorAll('[data-message]')) {
    item.addEventListener('click', () => {
      closeMenus();
      showMessage(words.messages[item.dataset.message]);
    });
  }
  // Escape closes the menu and gives the focus back to it.
  $('HELP').addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    closeMenus();
    $('HELP').querySelector('summary').focus();
  });
  // A click or a tap elsewhere closes it too.
  document.addEventListener('click', (event) => {
    if (!$('HELP').contains(event.target)) closeMenus();
  });
  $('message').addEventListener('close', () => $('HELP').querySelector('summary').focus());
}

async function Form_Load() {
  engine = await startEngine();
  $('entry').addEventListener('submit', (event) => {
    event.preventDefault();
    Command1_Click();
  });
  $('Command2').addEventListener('click', Command2_Click);
  hijriChoice.addEventListener('change', () => {
    beforePaste = null;
    showForms();
    hijriLine.textContent = '';
  });
  $('copy').addEventListener('click', async () => {
    if (!shownAnswer) {
      announce(words.spokenMessages.noReading);
      return;
    }
    await copyReading(shownAnswer);
    announce(words.spokenMessages.copied);
  });
  $('share').addEventListener('click', () => shownAnswer && shareReading(shownAnswer, words.title));
  startHelpMenu();
  showForms();
  document.documentElement.classList.add('started');
}

Form_Load().catch((error) => {
  // The page says it cannot start, rather than sit there dead.
  $('unstarted').hidden = false;
  console.error(error);
});

// Once visited, the page works offline: its files are kept by the service worker, which takes
// a new version when the page is next opened.
if ('serviceWorker' in navigator && import.meta.env.PROD) {
  new Workbox('./sw.js').register();
}
