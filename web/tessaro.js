// The page's binding to the window model: every user event goes to the module's WebWindow, and
// after each one what changed in the control model comes back and only that is drawn onto the
// elements. What the window shows, enables or says is decided in the module; nothing here
// decides it.
import createTessaroCore from './tessaro_core.js';
import {alignProofRows} from './proof_rows.js';
import {createGlyphKeys, showGlyphKeys} from './glyph_keys.js';
import {Tabs} from './tabs.js';
import {TypingUndo} from './typing_undo.js';
import {proofPdf} from './pdf.js';

const RecoveryKey = 'tessaro-sitzung';   // the work, as the recovery file's bytes
const SettingsKey = 'tessaro-einstellungen';

let core = null;      // the module
let win = null;       // its WebWindow
let behaviour = null; // the window's behaviour table (keys, menu, integer fields, captions)
let menuOnly = new Set();  // controls the menu stands for: shown always, enabled as the model says
let integerField = null;   // what an integer field takes
const models = new Map();  // control id -> the control as last mirrored
const barDepths = new Map();  // list id -> the slots of scope bars its rows have
const selectedRows = new Map();  // list id -> its row shown as chosen
let syncing = false;  // the page itself is writing the elements: nothing it causes is an event
let lastRecovery = null;
let lastSettings = null;
let glyphCaptions = null;  // the glyph keys' captions as last shown
let searchWorker = null;
let searchId = 0;     // the search the worker runs
const noticeQueue = [];
let tabs = null;        // which tab writes the work
let typingUndo = null;  // typing that is not yet a step
let proofRows = null;   // the proof columns' frame, whose rows proof_rows.js aligns

const element = (id) => document.getElementById('id' + id);
const dialogs = [...document.querySelectorAll('dialog')];  // the page's own, all in its markup

function controlIdOf(node) {
  for (let n = node; n && n !== document.body; n = n.parentElement) {
    if (n.id && /^id\d+$/.test(n.id)) return Number(n.id.slice(2));
  }
  return 0;
}

function focusedControl() {
  return controlIdOf(document.activeElement);
}

// ------------------------------------------------------------------------------------------
// Events into the module

function afterEvent() {
  mirror(JSON.parse(win.update()));
}

function forwardEvent(id, event) {
  typingUndo.settled();
  win.forwardEvent(id, event, focusedControl());
  afterEvent();
}

function forwardClick(id) {
  const typing = typingUndo.typingToUndo(id, focusedControl(), (field) => models.get(field).text);
  if (typing) {
    element(typing.field).focus();
    forwardText(typing.field, typing.text, false);
    return;
  }
  forwardEvent(id, core.Event.Click);
}

function forwardText(id, text, typed = true) {
  if (typed) typingUndo.typing(id, models.get(id).text);
  win.typeText(id, text, focusedControl());
  afterEvent();
}

function forwardSelection(id, row) {
  typingUndo.settled();
  win.selectRow(id, row, focusedControl());
  afterEvent();
}

function forwardCheck(id, checked) {
  typingUndo.settled();
  win.check(id, checked, focusedControl());
  afterEvent();
}

let pickingFor = 0;
function pickFileThenClick(id) {
  pickingFor = id;
  const picker = document.getElementById('file-picker');
  picker.value = '';
  picker.click();
}

async function filePicked() {
  const picker = document.getElementById('file-picker');
  const id = pickingFor;
  pickingFor = 0;
  if (!id || picker.files.length === 0) return;  // nothing picked: no click
  const file = picker.files[0];
  const bytes = new Uint8Array(await file.arrayBuffer());
  // The file is opened by its own name, relative to a folder of its own: a notice about it
  // names the file the student picked.
  const folder = '/hochgeladen';
  if (!core.FS.analyzePath(folder).exists) core.FS.mkdir(folder);
  core.FS.chdir(folder);
  const name = file.name.replace(/[\/\0]/g, '_');
  core.FS.writeFile(name, bytes);
  win.openNext(name);
  forwardEvent(id, core.Event.Click);
  core.FS.unlink(name);
}

// The sheet the page's address names ("index.html?blatt=blaetter/blatt3.txt"), opened once the
// stored work is back. The module says whether the address may be fetched and what comes of
// the answer; the page only fetches: from its own site, following no redirect, never from a
// cache without asking the site.
async function openSheetOfAddress() {
  const address = new URLSearchParams(location.search).get('blatt');
  if (address === null) return;
  if (!win.mayFetchSheet(address, focusedControl())) {
    afterEvent();
    return;
  }
  let status = 0;  // no answer
  let origin = '';
  let bytes = new Uint8Array(0);
  try {
    const response = await fetch(address,
      {redirect: 'error', credentials: 'same-origin', cache: 'no-cache'});
    origin = response.url ? new URL(response.url).origin : '';
    if (response.ok) bytes = await readAtMost(response, core.sheetSizeLimit() + 1);
    status = response.status;
  } catch {
    status = 0;  // offline, refused, redirected, or cut off while reading
  }
  win.openFetchedSheet(address, status, origin, location.origin, bytes, focusedControl());
  afterEvent();
}

// The body of an answer, but no more than `limit` bytes of it.
async function readAtMost(response, limit) {
  if (!response.body) return new Uint8Array(0);
  const reader = response.body.getReader();
  const parts = [];
  let size = 0;
  while (size < limit) {
    const {done, value} = await reader.read();
    if (done) break;
    parts.push(value);
    size += value.length;
  }
  reader.cancel().catch(() => {});
  const bytes = new Uint8Array(Math.min(size, limit));
  let at = 0;
  for (const part of parts) {
    const taken = part.subarray(0, bytes.length - at);
    bytes.set(taken, at);
    at += taken.length;
  }
  return bytes;
}

// ------------------------------------------------------------------------------------------
// The model onto the elements

function mirror(update) {
  syncing = true;
  for (const change of update.changes) {
    const c = applyChange(change);
    const el = element(c.id);
    if (el) mirrorControl(el, c, change);
  }
  for (const scroller of scrollToBottom) {
    if (scroller === proofRows.columns) proofRows.showNewest();
    else scroller.scrollTop = scroller.scrollHeight;
  }
  scrollToBottom.clear();
  if (update.focus) moveFocus(update.focus);
  const captions = win.glyphKeyCaptions();
  if (captions !== glyphCaptions) showGlyphKeys(JSON.parse(captions));
  glyphCaptions = captions;
  syncing = false;
  persist(update.shelf);
  takeRequests(update);
  for (const notice of update.notices) showNotice(notice);
}

// The control as the model now holds it: the change's values over those mirrored before.
function applyChange(change) {
  let c = models.get(change.id);
  if (!c) {
    c = {id: change.id, kind: change.kind, text: '', visible: true, enabled: true,
      checked: false, tooltip: '', rows: [], selected: -1, completions: [], bars: []};
    models.set(change.id, c);
  }
  for (const key of ['text', 'visible', 'enabled', 'checked', 'tooltip', 'placeholder',
    'selected', 'completions', 'bars']) {
    if (change[key] !== undefined) c[key] = change[key];
  }
  for (const [row, text] of change.replaced ?? []) c.rows[row] = text;
  if (change.rowsFrom !== undefined) {
    c.rows.length = change.rowsFrom;
    c.rows.push(...change.rows);
  }
  return c;
}

function mirrorControl(el, c, change) {
  const shown = c.visible || menuOnly.has(c.id);
  switch (c.kind) {
    case 'static':
      if (el.textContent !== c.text) el.textContent = c.text;
      el.hidden = !shown;
      break;
    case 'edit':
    case 'integer':
      mirrorField(el, c, change);
      el.hidden = !shown;
      break;
    case 'button':
      if (el.textContent !== c.text) el.textContent = c.text;
      el.hidden = !shown;
      break;
    case 'check': {
      el.checked = c.checked;
      const label = el.parentElement;
      const caption = label.querySelector('.check-caption');
      if (caption.textContent !== c.text) caption.textContent = c.text;
      label.hidden = !shown;
      break;
    }
    case 'list':
    case 'combo':
      mirrorList(el, c, change);
      el.hidden = !shown;
      break;
  }
  if (c.kind === 'list' || c.kind === 'combo') {
    el.setAttribute('aria-disabled', String(!c.enabled));
  } else if (c.kind !== 'static') {
    el.disabled = !c.enabled;
  }
  if (el.title !== c.tooltip) el.title = c.tooltip;
}

function mirrorField(el, c, change) {
  if (el.value !== c.text) {
    // A text of the same length is the field's own with glyphs turned into letters: the caret
    // stays where the student typed or pasted.
    const sameLength = el.value.length === c.text.length;
    const caret = el.selectionStart;
    el.value = c.text;
    if (sameLength && document.activeElement === el) el.setSelectionRange(caret, caret);
  }
  const placeholder = c.placeholder ?? '';
  if (el.placeholder !== placeholder) el.placeholder = placeholder;
  const list = document.getElementById('completions-' + c.id);
  if (list && change.completions !== undefined) {
    list.replaceChildren(...c.completions.map((completion) => {
      const option = document.createElement('option');
      option.value = completion.inserted;
      option.label = completion.shown;
      return option;
    }));
  }
}

function listRow(c, row, depth) {
  const item = document.createElement('li');
  item.setAttribute('role', 'option');
  item.id = `id${c.id}-row${row}`;
  if (depth > 0) item.append(scopeBars(c.bars, depth, row));
  item.append(document.createTextNode(c.rows[row]));
  return item;
}

// Only the rows the change names are drawn: those replaced, those cut off, those added, and
// the bars beside the rows from the first whose bars changed.
function mirrorList(el, c, change) {
  const depth = c.bars.reduce((most, bar) => Math.max(most, bar[2] + 1), 0);
  const depthBefore = barDepths.get(c.id) ?? 0;
  barDepths.set(c.id, depth);
  let rowsChanged = false;
  const setText = (row) => {
    const text = el.children[row].lastChild;
    if (text.data === c.rows[row]) return;
    text.data = c.rows[row];
    rowsChanged = true;
  };
  for (const [row] of change.replaced ?? []) {
    if (row < el.children.length) setText(row);
  }
  if (change.rowsFrom !== undefined) {
    // A list filled again with the rows it had keeps its elements.
    const kept = Math.min(el.children.length, c.rows.length);
    for (let row = change.rowsFrom; row < kept; ++row) setText(row);
    if (el.children.length !== c.rows.length) rowsChanged = true;
    while (el.children.length > c.rows.length) el.lastElementChild.remove();
    const added = [];
    for (let row = el.children.length; row < c.rows.length; ++row) {
      added.push(listRow(c, row, depth));
    }
    el.append(...added);
  }
  if (change.bars !== undefined || depth !== depthBefore) {
    const from = depth !== depthBefore ? 0 : Math.max(change.barsFrom ?? 0, 0);
    for (let row = from; row < el.children.length; ++row) {
      const item = el.children[row];
      const slots = item.firstChild.nodeType === Node.ELEMENT_NODE ? item.firstChild : null;
      if (depth > 0) {
        if (slots) updateScopeBars(slots, c.bars, depth, row);
        else item.prepend(scopeBars(c.bars, depth, row));
      } else if (slots) {
        slots.remove();
      }
    }
  }
  if (rowsChanged) scrollToBottom.add(scrollerOf(el));  // the newest row in view
  if (change.selected === undefined) return;
  const selected = c.selected >= 0 ? el.children[c.selected] : null;
  const wasSelected = selectedRows.get(c.id) ?? null;
  if (wasSelected === selected) return;
  if (wasSelected) wasSelected.setAttribute('aria-selected', 'false');
  selectedRows.set(c.id, selected);
  if (selected) {
    selected.setAttribute('aria-selected', 'true');
    el.setAttribute('aria-activedescendant', selected.id);
    keepInView(scrollerOf(el), selected);
  } else {
    el.removeAttribute('aria-activedescendant');
  }
}

// The proof columns scroll as one, in their common frame.
function scrollerOf(list) {
  return list.closest('.columns') || list;
}

// The frames to scroll to their newest row once the update is drawn: reading a frame's height
// lays the page out, which is done once, not once per list.
const scrollToBottom = new Set();

// Scrolls the list, and only the list, so that the row is seen.
function keepInView(scroller, row) {
  const top = row.getBoundingClientRect().top - scroller.getBoundingClientRect().top -
    scroller.clientTop + scroller.scrollTop;
  if (top < scroller.scrollTop) {
    scroller.scrollTop = top;
  } else if (top + row.offsetHeight > scroller.scrollTop + scroller.clientHeight) {
    scroller.scrollTop = top + row.offsetHeight - scroller.clientHeight;
  }
}

// The bars beside a row of the formula list: one slot per depth, a bar where a section runs
// through the row.
function scopeBars(bars, depth, row) {
  const slots = document.createElement('span');
  slots.className = 'scope-bars';
  slots.setAttribute('aria-hidden', 'true');
  for (const name of slotClasses(bars, depth, row)) {
    const slot = document.createElement('span');
    slot.className = name;
    slots.append(slot);
  }
  return slots;
}

// The classes of a row's slots, one per depth.
function slotClasses(bars, depth, row) {
  const names = [];
  for (let level = 0; level < depth; ++level) {
    let name = 'scope-slot';
    for (const [first, last, barDepth, open] of bars) {
      if (barDepth !== level || row < first || row > last) continue;
      name += ' bar';
      if (row === first) name += ' bar-start';
      if (row === last && !open) name += ' bar-end';
    }
    names.push(name);
  }
  return names;
}

// The bars of a row that has some shown as they are now; a slot that stays as it was is not
// touched, so that the browser draws that row as it was.
function updateScopeBars(slots, bars, depth, row) {
  const names = slotClasses(bars, depth, row);
  if (slots.children.length !== names.length) {
    slots.replaceWith(scopeBars(bars, depth, row));
    return;
  }
  names.forEach((name, level) => {
    const slot = slots.children[level];
    if (slot.className !== name) slot.className = name;
  });
}

// The focus moves only when a command moved it, or asked for its text selected.
function moveFocus({id, selectAll}) {
  const el = element(id);
  if (!el) return;
  el.focus();
  if (selectAll && typeof el.select === 'function') el.select();
}

// ------------------------------------------------------------------------------------------
// What the commands ask of the page beyond its controls

function takeRequests(update) {
  if (update.clipboard !== undefined) {
    // Only a secure page (HTTPS or localhost) has the clipboard.
    navigator.clipboard?.writeText(update.clipboard).catch(() => {});
  }
  if (update.help !== undefined) showHelp(update.help);
  if (update.pdfName !== undefined) savePdf(update.print, update.pdfName);
  else if (update.print !== undefined) printDocument(update.print);
  if (update.cancelSearch) stopSearch();
  if (update.search !== undefined) startSearch(update.search);
  for (const download of update.downloads) offerDownload(download);
  if (update.pickFile) pickFileThenClick(update.pickFile);
}

function offerDownload({path, name}) {
  const bytes = core.FS.readFile(path);
  core.FS.unlink(path);
  offerBlob(new Blob([bytes], {type: 'application/octet-stream'}), name);
}

function offerBlob(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// The dialog opens first: a frame that is not shown does not scroll to its anchor. A help that
// is loaded already goes to the topic itself, for an address that differs only in its anchor
// loads nothing again.
function showHelp(topic) {
  const dialog = document.getElementById('help');
  const frame = document.getElementById('help-frame');
  if (!dialog.open) dialog.showModal();
  const page = frame.contentDocument;
  if (page && page.readyState === 'complete' && page.location.pathname.endsWith('hilfe.html')) {
    frame.contentWindow.history.replaceState(null, '', '#' + encodeURIComponent(topic));
    (page.getElementById(topic) ?? page.body).scrollIntoView({block: 'start'});
  } else {
    frame.src = 'hilfe.html#' + encodeURIComponent(topic);
  }
}

async function savePdf(html, name) {
  try {
    offerBlob(await proofPdf(html), name);
  } catch {
    // Without the font (offline at the first PDF) the print dialog saves it as well.
    printDocument(html);
  }
}

// The document goes into a page of the site's own, which shows it and is printed from there.
function printDocument(html) {
  const old = document.getElementById('print-frame');
  if (old) old.remove();
  const frame = document.createElement('iframe');
  frame.id = 'print-frame';
  frame.className = 'print-frame';
  frame.title = 'Drucken';
  frame.addEventListener('load', () => {
    frame.contentWindow.showDocument(html);
    frame.contentWindow.print();
  }, {once: true});
  frame.src = 'print.html';
  document.body.append(frame);
}

function startSearch({id, job}) {
  if (!searchWorker) searchWorker = newSearchWorker();
  searchId = id;
  searchWorker.postMessage({id, job});
}

function stopSearch() {
  if (searchWorker) searchWorker.terminate();
  searchWorker = null;
}

function newSearchWorker() {
  const worker = new Worker('search_worker.js', {type: 'module'});
  worker.addEventListener('message', ({data}) => {
    if (win.finishSearch(data.id, data.answer)) afterEvent();
  });
  // A worker that breaks down, or an answer that cannot be read, ends the search unanswered.
  const broken = () => {
    if (searchWorker === worker) stopSearch();
    if (win.searchFailed(searchId)) afterEvent();
  };
  worker.addEventListener('error', broken);
  worker.addEventListener('messageerror', broken);
  return worker;
}

function showNotice(text) {
  noticeQueue.push(text);
  const dialog = document.getElementById('notice');
  if (!dialog.open) showNextNotice();
}

function showNextNotice() {
  const dialog = document.getElementById('notice');
  if (noticeQueue.length === 0) return;
  document.getElementById('notice-text').textContent = noticeQueue.shift();
  dialog.showModal();
}

// ------------------------------------------------------------------------------------------
// The work and the settings in the browser's storage

// Bytes as a string of the same char codes, which the storage keeps unchanged.
function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

// The work goes into the storage once the page has drawn the event that changed it, so that
// storing it never holds up the frame; a page that is left or hidden stores at once.
const shelfToStore = new Map();  // sheet shelf key -> its newest text, not yet stored
let storeQueued = false;

function persist(shelf) {
  for (const entry of shelf) shelfToStore.set(entry.key, entry.text);
  if (storeQueued) return;
  storeQueued = true;
  if (document.hidden) setTimeout(storeNow, 0);  // a hidden page draws no frames
  else requestAnimationFrame(() => setTimeout(storeNow, 0));
}

function storeNow() {
  if (!storeQueued) return;
  storeQueued = false;
  const shelf = [...shelfToStore];
  shelfToStore.clear();
  if (!tabs.mayStore()) return;  // another tab writes: this one only shows its work
  const recovery = bytesToText(win.recoveryBytes());
  const settings = win.settingsText();
  try {
    for (const [key, text] of shelf) localStorage.setItem(key, text);
    if (recovery !== lastRecovery) localStorage.setItem(RecoveryKey, recovery);
    if (settings !== lastSettings) localStorage.setItem(SettingsKey, settings);
    lastRecovery = recovery;
    lastSettings = settings;
  } catch {
    // Storage full or switched off: the work stays in the page as long as it is open.
  }
}

// The work on every exercise sheet the student has had open, an entry per sheet, into a window
// before it restores the work.
function restoreShelf(into) {
  const prefix = core.sheetShelfPrefix();
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith(prefix)) into.restoreShelfEntry(key, localStorage.getItem(key));
    }
  } catch {
    // Storage switched off: the shelf keeps what this visit does.
  }
}

// ------------------------------------------------------------------------------------------
// Keys

// A key event in the portable form of the key tables: "Ctrl+Shift+Z", "Ctrl+Return", "F1",
// "Esc".
const PortableNames = {Escape: 'Esc', Insert: 'Ins'};

function keyName(event) {
  let key = event.key;
  if (key === 'Enter') key = event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD ? 'Enter' : 'Return';
  else if (key.length === 1) key = key.toUpperCase();
  else key = PortableNames[key] ?? key;
  const parts = [];
  if (event.ctrlKey || event.metaKey) parts.push('Ctrl');
  if (event.shiftKey) parts.push('Shift');
  if (event.altKey) parts.push('Alt');
  parts.push(key);
  return parts.join('+');
}

function keyDown(event) {
  if (dialogs.some((dialog) => dialog.open)) return;  // a dialog has the keys
  if (tabs.reading) return;  // a tab that only shows another's work takes no keys
  const name = keyName(event);
  const entry = behaviour.keys.find((candidate) => candidate.key === name);
  if (entry) {
    event.preventDefault();
    const control = models.get(entry.id);
    // A key clicks its button as the mouse does: a button that is hidden or disabled takes
    // none. The menu entries are always there.
    if (control && control.enabled && (control.visible || menuOnly.has(entry.id))) {
      forwardClick(entry.id);
    }
    return;
  }
  const focused = focusedControl();
  const rule = behaviour.focusKeys.find(
    (candidate) => candidate.key === name && (candidate.focus === focused || candidate.focus === 0));
  if (rule && rule.action !== 'nothing') {
    event.preventDefault();
    if (rule.action === 'moveOn') focusNext();
    else if (rule.action === 'click') forwardClick(rule.target);
    else if (rule.action === 'copy') forwardEvent(focused, core.Event.Copy);
  } else if (isListKey(name) && models.get(focused)?.kind.match(/list|combo/)) {
    event.preventDefault();
    moveInList(focused, name);
  }
}

function tabbable() {
  return [...document.querySelectorAll('#window input, #window button, #window [role="listbox"]')]
    .filter((el) => !el.disabled && el.offsetParent !== null && el.tabIndex >= 0);
}

// Return moves on to the next field or button, past the glyph keys: they type into a field and
// are no stop of their own, and on a phone they stand between the fields.
function focusNext() {
  const order = tabbable().filter((el) => !el.classList.contains('glyph-key'));
  if (order.length === 0) return;
  const here = order.indexOf(document.activeElement);
  const next = order[(here + 1) % order.length];
  next.focus();
  // As Tab does: a text field is entered with its text selected, so typing replaces it.
  if (next.type === 'text') next.select();
}

function isListKey(name) {
  return ['ArrowDown', 'ArrowUp', 'Home', 'End', 'PageDown', 'PageUp'].includes(name);
}

function moveInList(id, name) {
  const control = models.get(id);
  const last = control.rows.length - 1;
  if (last < 0 || !control.enabled) return;
  const at = control.selected;
  const page = 10;
  const row = {
    ArrowDown: at < 0 ? 0 : Math.min(at + 1, last),
    ArrowUp: at < 0 ? 0 : Math.max(at - 1, 0),
    Home: 0,
    End: last,
    PageDown: Math.min(Math.max(at, 0) + page, last),
    PageUp: Math.max(at - page, 0),
  }[name];
  if (row !== at) forwardSelection(id, row);
}

// ------------------------------------------------------------------------------------------
// Wiring the elements

function connectControls() {
  for (const control of models.values()) {
    const id = control.id;
    const el = element(id);
    if (!el) throw new Error(`Element id${id} fehlt`);
    switch (control.kind) {
      case 'edit':
        el.addEventListener('input', () => { if (!syncing) forwardText(id, el.value); });
        break;
      case 'integer':
        // What the table lets an integer field take; anything else typed is refused, and the
        // field shows what it showed before.
        el.maxLength = integerField.maxLength;
        el.inputMode = 'numeric';
        el.addEventListener('input', () => {
          if (syncing) return;
          if (integerField.pattern.test(el.value)) forwardText(id, el.value);
          else el.value = models.get(id).text;
        });
        break;
      case 'button':
        el.addEventListener('click', () => { if (!syncing) forwardClick(id); });
        break;
      case 'check':
        el.addEventListener('click', () => { if (!syncing) forwardCheck(id, el.checked); });
        break;
      case 'list':
      case 'combo':
        el.addEventListener('click', (event) => {
          if (syncing || el.getAttribute('aria-disabled') === 'true') return;
          const item = event.target.closest('li');
          const row = item ? [...el.children].indexOf(item) : -1;
          // A click on the row already chosen counts again; one below the rows chooses none.
          if (row >= 0 || models.get(id).selected >= 0) forwardSelection(id, row);
        });
        break;
    }
  }
  for (const id of behaviour.focusEvents) {
    element(id).addEventListener('focus', () => {
      if (!syncing) forwardEvent(id, core.Event.FocusReceived);
    });
  }
  document.addEventListener('keydown', keyDown);
  document.getElementById('file-picker').addEventListener('change', filePicked);
  document.getElementById('notice').addEventListener('close', showNextNotice);
}

// The menu's entries, last in tab order: one button per control the menu stands for, and the
// about box. A setting the menu only repeats is in view on the page anyway.
function createMenu() {
  const menu = document.getElementById('menu');
  for (const entry of behaviour.menu) {
    if (entry.id < 0 || entry.repeatsControlInView) continue;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'menu-entry';
    if (entry.id === 0) {
      button.id = 'about-button';
      button.textContent = entry.caption;
      button.addEventListener('click', () => document.getElementById('about').showModal());
    } else {
      button.id = 'id' + entry.id;
      menuOnly.add(entry.id);
    }
    menu.append(button);
  }
}

// The captions that belong to no control.
function showCaptions() {
  for (const el of document.querySelectorAll('[data-caption]')) {
    el.textContent = behaviour.captions[el.dataset.caption] ?? '';
  }
  document.title = behaviour.captions.window;
}

// The work and the settings as stored now, shown in place of the page's own: in a tab that only
// shows another's work at each of its changes, and in a tab that takes over.
function showNewest() {
  stopSearch();
  const settings = localStorage.getItem(SettingsKey) ?? '';
  const recovery = localStorage.getItem(RecoveryKey) ?? '';
  win.delete();
  win = new core.WebWindow();
  restoreShelf(win);
  win.restore(settings, textToBytes(recovery));
  lastRecovery = recovery;
  lastSettings = settings;
  typingUndo.settled();
  mirror(JSON.parse(win.update()));
}

// The collections, options and settings are behind a disclosure on a phone only.
function showPanelsOnWideScreens() {
  const phone = window.matchMedia('(max-width: 480px)');
  const more = document.getElementById('more');
  const follow = () => { more.open = !phone.matches; };
  phone.addEventListener('change', follow);
  follow();
}

async function start() {
  core = await createTessaroCore();
  win = new core.WebWindow();
  behaviour = JSON.parse(core.windowBehaviour());
  integerField = {
    pattern: new RegExp('^(?:' + behaviour.integerField.pattern + ')$'),
    maxLength: behaviour.integerField.maxLength,
  };
  typingUndo = new TypingUndo(behaviour.typingUndoneFirst);
  createMenu();
  createGlyphKeys(behaviour, (id, text) => forwardText(id, text));
  showCaptions();
  tabs = new Tabs(core, showNewest);
  window.addEventListener('pagehide', storeNow);
  document.addEventListener('visibilitychange', () => { if (document.hidden) storeNow(); });
  const settings = localStorage.getItem(SettingsKey) ?? '';
  const recovery = localStorage.getItem(RecoveryKey) ?? '';
  restoreShelf(win);
  const keptAside = win.restore(settings, textToBytes(recovery));
  if (keptAside) {
    // The next change would overwrite the work that did not come back in full: it is kept aside.
    try { localStorage.setItem(keptAside, recovery); } catch {}
  }
  const first = JSON.parse(win.update());
  for (const change of first.changes) applyChange(change);
  connectControls();
  const columns = document.querySelector('.columns');
  proofRows = {columns, ...alignProofRows(columns)};
  showPanelsOnWideScreens();
  mirror(first);
  if (!first.focus) element(models.keys().next().value).focus();
  await openSheetOfAddress();
  document.getElementById('window').setAttribute('aria-busy', 'false');
  window.tessaroReadyAt = performance.now();
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }
}

start();
