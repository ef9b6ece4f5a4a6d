// The page: the board the engine describes (engine-description.js, written
// by torimoa_describe when the page is built), and a press that hands one
// request to the engine's worker and ends in the browser's print dialog, or
// first in a preview with its print, save and close buttons. Every word on
// the page, every row, count, default and limit comes from the description;
// the engine reads what the teacher typed. The page keeps the teacher's
// settings and her last press in the browser, prints that press again, hands
// it on as a link, and prints the press a link brings.

import description from './engine-description.js';

const { phrases } = description;
const byId = (id) => document.getElementById(id);

// A run shows its progress once it has taken this long, in milliseconds.
const showProgressAfterMs = 500;

// `pattern` with each {slot} replaced by values[slot]: the one way the page
// puts values into the description's words.
function filled(pattern, values) {
  return pattern.replace(/\{(\w+)\}/g,
    (slot, name) => (Object.hasOwn(values, name) ? String(values[name]) : slot));
}

// The description's entry at a dotted path ("phrases.cancel"); a path that
// names nothing is the page's own mistake and stops it at once.
function phraseAt(path) {
  const value = path.split('.').reduce((entry, key) => entry?.[key], description);
  if (typeof value !== 'string') {
    throw new Error(`the engine's description has no words at ${path}`);
  }
  return value;
}

// ---- the page's address

// A query of seed=N alone fixes the random source of every press (as --seed
// does: the same sets every time, for tests and demonstrations), the text as
// given: text the engine cannot read is no seed. Any other query is a link
// to a press (row=...&per-sheet=...&seed=...), which the engine reads.
const query = window.location.search;
const queryNames = [...new URLSearchParams(query).keys()];
const fixedSeed = queryNames.length === 1 && queryNames[0] === 'seed'
  ? new URLSearchParams(query).get('seed') : null;
const linkQuery = query.length > 1 && fixedSeed === null ? query : null;

// The most of a link handed to the engine, in characters: the worker copies
// the text onto the engine's stack, and a link this page makes is a few
// hundred characters long.
const mostLinkChars = 4096;

// A link within mostLinkChars: the whole parts that fit, then one part that
// names no setting, so that the engine tells the teacher that some of the
// link went unused.
function boundedLink(text) {
  if (text.length <= mostLinkChars) {
    return text;
  }
  const cut = Math.max(text.lastIndexOf('&', mostLinkChars - 'unread'.length - 1), 0);
  return `${text.slice(0, cut)}&unread`;
}

// ---- the engine's worker

class Engine {
  constructor() {
    this.nextId = 1;
    this.start();
  }

  start() {
    document.documentElement.dataset.engine = 'loading';
    this.waiting = new Map(); // message id -> {resolve, onSheets}
    this.worker = new Worker(new URL('./press-worker.js', import.meta.url), { type: 'module' });
    this.ready = new Promise((resolve) => {
      this.worker.onmessage = (event) => {
        const { data } = event;
        if (data.ready) {
          document.documentElement.dataset.engine = 'ready';
          resolve(true);
        } else if (data.sheets) {
          for (const { onSheets } of this.waiting.values()) {
            onSheets?.(...data.sheets);
          }
        } else if (this.waiting.has(data.id)) {
          const { resolve: answer } = this.waiting.get(data.id);
          this.waiting.delete(data.id);
          answer(data);
        }
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        if (document.documentElement.dataset.engine !== 'ready') {
          // It could not load: the next call tries a fresh worker.
          document.documentElement.dataset.engine = 'failed';
          resolve(false);
          return;
        }
        // The engine stopped (out of memory, say): what waited on it fails,
        // and a fresh worker takes the next call.
        this.restart({ stopped: true });
      };
    });
  }

  // Ends the worker at once; every call still waiting gets `answer`.
  restart(answer) {
    const waiting = [...this.waiting.values()];
    this.worker.terminate();
    this.start();
    for (const { resolve } of waiting) {
      resolve(answer);
    }
  }

  // Sends `message` once the engine is ready; resolves to the worker's
  // answer, or to {stopped} or {cancelled} when the worker went first.
  async call(message, onSheets) {
    if (!(await this.ready)) {
      this.restart({ stopped: true });
      return { stopped: true };
    }
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.waiting.set(id, { resolve, onSheets });
      this.worker.postMessage({ id, ...message });
    });
  }

  // Stops a run at once: the worker and everything it made so far go.
  cancel() {
    if (this.waiting.size > 0) {
      this.restart({ cancelled: true });
    }
  }
}

const engine = new Engine();

// ---- the board

const svgNamespace = 'http://www.w3.org/2000/svg';

// The words of the elements index.html marks for them.
function fillPhrases() {
  for (const element of document.querySelectorAll('[data-phrase]')) {
    element.textContent = phraseAt(element.dataset.phrase);
  }
  for (const element of document.querySelectorAll('[data-phrase-label]')) {
    element.setAttribute('aria-label', phraseAt(element.dataset.phraseLabel));
  }
  for (const element of document.querySelectorAll('[data-phrase-title]')) {
    element.title = phraseAt(element.dataset.phraseTitle);
  }
}

// A sign's SVG document from the description as an element of this page,
// or nothing for one that is not SVG.
function signPicture(parser, svgText) {
  const svg = parser.parseFromString(svgText, 'image/svg+xml').documentElement;
  if (svg.namespaceURI !== svgNamespace) {
    return null;
  }
  svg.setAttribute('aria-hidden', 'true');
  return document.importNode(svg, true);
}

// A row's operation tile: the signs of its operations where the description
// draws them, otherwise its word.
function makeTile(row, parser) {
  const tile = document.createElement('div');
  tile.className = `tile op ${row.group}`;
  tile.title = row.tileTip;
  tile.setAttribute('role', 'img');
  tile.setAttribute('aria-label', row.tile);
  const signs = description.tileSigns[row.group];
  if (signs) {
    for (const svgText of signs) {
      const sign = document.createElement('span');
      sign.className = 'sign';
      const picture = signPicture(parser, svgText);
      if (picture) {
        sign.append(picture);
      }
      tile.append(sign);
    }
  } else {
    tile.textContent = row.tile;
  }
  return tile;
}

function buildBlocks(press) {
  const parser = new DOMParser();
  const blocks = [];
  for (const kind of description.kinds) {
    const block = document.createElement('section');
    block.id = kind.name;
    block.className = 'block';
    block.setAttribute('aria-label', kind.caption);
    const kindTile = document.createElement('div');
    kindTile.className = 'tile kind';
    kindTile.setAttribute('aria-hidden', 'true');
    kindTile.title = kind.tip;
    for (const character of kind.caption) {
      const span = document.createElement('span');
      span.textContent = character;
      kindTile.append(span);
    }
    const rowList = document.createElement('div');
    rowList.className = 'rows';
    for (const row of description.rows.filter((r) => r.kind === kind.name)) {
      const line = document.createElement('div');
      line.className = 'row';
      line.append(makeTile(row, parser));
      for (const { count, name, tip } of row.counts) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'count';
        button.id = `${row.name}-${count}`;
        button.textContent = String(count);
        button.setAttribute('aria-label', name);
        button.title = tip;
        button.addEventListener('click', () => press(row, count));
        line.append(button);
      }
      rowList.append(line);
    }
    block.append(kindTile, rowList);
    blocks.push(block);
  }
  byId('blocks').replaceChildren(...blocks);
}

// ---- the settings

// The request's fields by key; a control that sets none (whether to preview
// first) is the page's own choice.
const fieldKeys = new Set(description.fields.map((field) => field.key));

function label(control, child) {
  const element = document.createElement('label');
  element.id = `${control.id}Label`;
  element.title = control.tip;
  if (child) {
    const caption = document.createElement('span');
    caption.textContent = control.caption;
    element.append(child, caption);
  } else {
    element.className = 'caption';
    element.htmlFor = control.id;
    element.textContent = control.caption;
  }
  return element;
}

function makeNumberField(control) {
  const input = document.createElement('input');
  input.id = control.id;
  input.type = 'number';
  input.step = '1';
  input.inputMode = 'numeric';
  input.title = control.tip;
  input.value = String(control.default);
  if (control.limits) {
    input.min = String(control.limits.low);
    input.max = String(control.limits.high);
  } else {
    input.className = 'wide';
  }
  // Leaving a field settles it as the engine reads it, as in the window.
  input.addEventListener('change', () => settle(input));
  return [label(control), input];
}

function makeCheckBox(control) {
  const box = document.createElement('input');
  box.id = control.id;
  box.type = 'checkbox';
  box.checked = control.default;
  return [label(control, box)];
}

function makeChoice(control) {
  const group = document.createElement('fieldset');
  group.id = control.id;
  group.title = control.tip;
  const legend = document.createElement('legend');
  legend.textContent = control.caption;
  group.append(legend);
  control.items.forEach((item, i) => {
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = control.id;
    radio.value = String(i);
    radio.checked = i === control.default;
    const itemLabel = document.createElement('label');
    const caption = document.createElement('span');
    caption.textContent = item;
    itemLabel.append(radio, caption);
    group.append(itemLabel);
  });
  return [group];
}

const makeControl = { number: makeNumberField, check: makeCheckBox, choice: makeChoice };

function buildSettings() {
  for (const control of description.controls) {
    const make = makeControl[control.kind];
    if (!make) {
      continue; // a kind of control the page has no use for
    }
    const place = document.querySelector(`[data-control="${CSS.escape(control.id)}"]`);
    const elements = make(control);
    if (place) {
      place.replaceChildren(...elements);
    } else {
      const line = document.createElement('div');
      line.append(...elements);
      byId('choices').append(line);
    }
  }
}

// The number fields, each as the engine settles its text.
const numberFields = () => description.controls
  .filter((control) => control.kind === 'number')
  .map((control) => byId(control.id));

// The controls the page builds.
const boardControls = description.controls.filter((control) => makeControl[control.kind]);

function radiosOf(control) {
  return [...document.querySelectorAll(`input[name="${CSS.escape(control.id)}"]`)];
}

// What the board shows, by control id: a number field's text, a check box's
// state, a choice's item.
function boardValues() {
  const values = {};
  for (const control of boardControls) {
    switch (control.kind) {
      case 'number':
        values[control.id] = byId(control.id).value;
        break;
      case 'check':
        values[control.id] = byId(control.id).checked;
        break;
      case 'choice': {
        const checked = radiosOf(control).find((radio) => radio.checked);
        values[control.id] = checked ? Number(checked.value) : control.default;
        break;
      }
      default:
        break;
    }
  }
  return values;
}

// Whether the control can show `value`: a whole number (or the text of one)
// in a number field, true or false in a check box, one of a choice's items.
function fits(control, value) {
  switch (control.kind) {
    case 'number':
      return Number.isSafeInteger(value)
        || (typeof value === 'string' && /^[-+]?\d{1,12}$/.test(value.trim()));
    case 'check':
      return typeof value === 'boolean';
    case 'choice':
      return Number.isInteger(value) && value >= 0 && value < control.items.length;
    default:
      return false;
  }
}

// Shows `values` (by control id; a request's fields are named the same) on
// the board; a value the control cannot show leaves it as it is.
function showOnBoard(values) {
  for (const control of boardControls) {
    const value = values[control.id];
    if (!Object.hasOwn(values, control.id) || !fits(control, value)) {
      continue;
    }
    switch (control.kind) {
      case 'number':
        byId(control.id).value = String(value).trim();
        break;
      case 'check':
        byId(control.id).checked = value;
        break;
      case 'choice':
        for (const radio of radiosOf(control)) {
          radio.checked = Number(radio.value) === value;
        }
        break;
      default:
        break;
    }
  }
}

const descriptionDefaults = () =>
  Object.fromEntries(boardControls.map((control) => [control.id, control.default]));

// Writes what the engine read into each field of `inputs` that still holds
// the text it was sent.
function showRead(inputs, sent, request) {
  for (const input of inputs) {
    if (input.value === sent.get(input) && request && Object.hasOwn(request, input.id)) {
      input.value = String(request[input.id]);
    }
  }
}

async function settle(input) {
  const text = input.value;
  // Settings need a row to be read; which one does not matter to a field.
  const answer = await engine.call({ read: { row: description.rows[0].name, [input.id]: text } });
  showRead([input], new Map([[input, text]]), answer.answer?.request);
  keepSettings();
}

// A count button's request: the count, the fields' texts as typed (the
// engine reads them), the check boxes and the radio groups that set request
// fields.
function boardRequest(row, count) {
  const request = { row: row.name, perSheet: count };
  for (const [id, value] of Object.entries(boardValues())) {
    if (fieldKeys.has(id)) {
      request[id] = value;
    }
  }
  if (fixedSeed !== null) {
    request.seed = fixedSeed;
  }
  return request;
}

// ---- what the page keeps between visits

// One entry in the browser's localStorage, a JSON object: {version,
// settings: what the board showed, by control id, lastPress: {request: the
// last press that printed, as the engine read it, its set's seed included,
// link: its query}}. An entry that cannot be read or that another version
// wrote is not used; storage that refuses (a private window, a full quota)
// keeps nothing, and the page goes on without it.
const storageKey = 'torimoa';
const storageVersion = 1;

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function readKept() {
  try {
    const kept = JSON.parse(window.localStorage.getItem(storageKey) ?? 'null');
    if (isRecord(kept) && kept.version === storageVersion) {
      return kept;
    }
  } catch {
    // unreadable: nothing kept
  }
  return { version: storageVersion };
}

// Replaces the parts of the entry that `change` names; a part given as
// undefined goes.
function writeKept(change) {
  try {
    const kept = { ...readKept(), ...change, version: storageVersion };
    window.localStorage.setItem(storageKey, JSON.stringify(kept));
  } catch {
    // nowhere to keep it: the next visit starts from the first settings
  }
}

// While the board shows a link's settings that no press has used, they are
// not kept: the teacher's own stay until she prints with the link's.
let linkPending = false;

function keepSettings() {
  if (!linkPending) {
    writeKept({ settings: boardValues() });
  }
}

function restoreSettings() {
  const { settings } = readKept();
  if (isRecord(settings)) {
    showOnBoard(settings);
  }
}

// The description's settings back on the board, and none kept.
function resetSettings() {
  showOnBoard(descriptionDefaults());
  linkPending = false;
  writeKept({ settings: undefined });
}

// The last press that printed: {request, link}, or null.
let lastPress = null;

// A kept press as the engine can read it again (a row it has, a count the
// row offers, a seed of digits, the request's own fields), or null.
function usablePress(kept) {
  if (!isRecord(kept) || !isRecord(kept.request) || typeof kept.link !== 'string'
      || kept.link.length > mostLinkChars) {
    return null;
  }
  const { request } = kept;
  const row = description.rows.find((r) => r.name === request.row);
  if (!row || !row.counts.some(({ count }) => count === request.perSheet)
      || typeof request.seed !== 'string' || !/^\d{1,20}$/.test(request.seed)) {
    return null;
  }
  const fieldValue = (value) => ['number', 'boolean', 'string'].includes(typeof value);
  if (!Object.entries(request).every(([key, value]) => fieldKeys.has(key) && fieldValue(value))) {
    return null;
  }
  return { request, link: kept.link };
}

// The buttons of the same set again and of its link work once there is a
// press to repeat; the set's number beside them says which.
function showLastPress() {
  byId('sameSetAgain').disabled = lastPress === null;
  byId('copyLink').disabled = lastPress === null;
  byId('lastSetNumber').textContent = lastPress === null ? ''
    : filled(phrases.setNumber, { number: lastPress.request.seed });
}

// ---- links

// Where the page says what a link button did: a status line, and a field
// that shows the link where the clipboard refused it.
const boardPlace = () => ({ status: byId('status'), field: byId('linkText') });
const previewPlace = () => ({ status: byId('previewStatus'), field: byId('previewLinkText') });

function clearPlace(place) {
  place.status.textContent = '';
  place.field.hidden = true;
  place.field.value = '';
}

// The page's address with the press's link as its query, on the clipboard;
// where the browser refuses (no permission, an insecure page, an old
// browser), in a field to select and copy by hand.
async function copyLink(link, place) {
  const address = `${window.location.origin}${window.location.pathname}?${link}`;
  try {
    await navigator.clipboard.writeText(address);
    place.field.hidden = true;
    place.status.textContent = phrases.linkCopied;
  } catch {
    place.field.value = address;
    place.field.hidden = false;
    place.status.textContent = phrases.linkNotCopied;
    place.field.focus();
    place.field.select();
  }
}

// The press a link brings, as the engine read it; null without a link.
let linkRequest = null;

// Reads the page's link: its settings go onto the board (not kept until a
// press), and its own button prints exactly its press. What the engine could
// not use the teacher hears, in its words.
async function openLink(text) {
  const outcome = await engine.call({ readLink: boundedLink(text) });
  const answer = outcome.answer;
  if (!answer?.request) {
    console.warn('torimoa: the engine did not read the page\'s link');
    return;
  }
  if (answer.troubles.length > 0) {
    console.info(`torimoa: the link: ${answer.troubles.join('; ')}`);
  }
  linkRequest = { ...answer.request };
  delete linkRequest.previewSheets;
  linkPending = true;
  showOnBoard(linkRequest);
  byId('linkBanner').hidden = false;
  byId('linkPress').disabled = false;
  if (answer.message) {
    showMessage(answer.message);
  }
}

// ---- dialogs

function showMessage(text) {
  byId('messageText').textContent = text;
  byId('message').showModal();
}

// Asks, in the engine's words, whether to print a set too small for its
// sheets: going back is the default, and Escape too. Resolves to whether to
// print.
function askToPrintWeakSet(text) {
  const dialog = byId('weakSet');
  byId('weakSetText').textContent = text;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'print'),
      { once: true });
    dialog.showModal();
    byId('goBack').focus();
  });
}

// A run's pages in the engine's words: its sheets, and where the answer key
// follows them, its pages too.
function runInWords(sheets, keyPages) {
  return keyPages > 0 ? filled(phrases.runSheetsAndKey, { sheets, keyPages })
    : filled(phrases.runSheets, { sheets });
}

// ---- the note after a run

// What the last run printed, at the foot of the screen: it stays while the
// browser's print dialog is up, and once the teacher is back on the page (a
// touch, a key) it fades (torimoa.css, .run-note.fading); the next press
// takes it away at once. It takes no clicks, so it hides nothing.
let noteWatch = null;

function hideNote() {
  noteWatch?.abort();
  noteWatch = null;
  const note = byId('runNote');
  note.hidden = true;
  note.classList.remove('fading');
  note.textContent = '';
}

function showNote(text) {
  hideNote();
  const note = byId('runNote');
  note.textContent = text;
  note.hidden = false;
  noteWatch = new AbortController();
  const { signal } = noteWatch;
  const fade = () => note.classList.add('fading');
  document.addEventListener('pointerdown', fade, { capture: true, once: true, signal });
  document.addEventListener('keydown', fade, { capture: true, once: true, signal });
  note.addEventListener('transitionend', () => {
    if (note.classList.contains('fading')) {
      hideNote();
    }
  }, { signal });
}

// The PDF's name at the local time of the press.
function pdfFileName(at) {
  const two = (n) => String(n).padStart(2, '0');
  return filled(phrases.pdfFileName, {
    yyyy: at.getFullYear(), MM: two(at.getMonth() + 1), dd: two(at.getDate()),
    HH: two(at.getHours()), mm: two(at.getMinutes()),
  });
}

// Whether the browser shows and prints a PDF in a frame (desktop Chrome,
// Edge, Firefox, Safari); phone browsers mostly do not.
const printsPdf = navigator.pdfViewerEnabled !== false;

// Object URLs of what the last press made, given back at the next one.
let madeUrls = [];
function keep(blob) {
  const url = URL.createObjectURL(blob);
  madeUrls.push(url);
  return url;
}
function forgetMade() {
  for (const url of madeUrls) {
    URL.revokeObjectURL(url);
  }
  madeUrls = [];
}

// Pages as pictures, named as the description words a sheet or a page of
// the answer key.
function pageImages(made, indices, className) {
  return indices.map((i) => {
    const image = document.createElement('img');
    image.src = made.pageUrls[i];
    image.className = className;
    image.alt = i < made.sheetPages
      ? filled(phrases.sheetPicture, { number: i + 1 })
      : filled(phrases.keyPagePicture, { number: i - made.sheetPages + 1 });
    return image;
  });
}

// The browser's print dialog on the sheets (which also offers to save them
// as a PDF): the PDF's own pages where the browser prints a PDF, otherwise
// every page drawn, printed with the page. The note says what went out.
function printSheets(made) {
  showNote(made.printedNote);
  if (printsPdf) {
    const frame = byId('printFrame');
    frame.addEventListener('load', () => {
      frame.contentWindow.focus();
      frame.contentWindow.print();
    }, { once: true });
    frame.src = made.pdfUrl;
    return;
  }
  const images = pageImages(made, made.pageUrls.map((_, i) => i), 'sheet');
  byId('printSheets').replaceChildren(...images);
  document.body.classList.add('print-sheets');
  window.addEventListener('afterprint', () => document.body.classList.remove('print-sheets'),
    { once: true });
  Promise.all(images.map((image) => image.decode().catch(() => {}))).then(() => window.print());
}

function savePdf(made) {
  const link = document.createElement('a');
  link.href = made.pdfUrl;
  link.download = made.fileName;
  document.body.append(link);
  link.click();
  link.remove();
}

function showPreview(made, answer) {
  const dialog = byId('preview');
  byId('previewText').textContent = answer.previewText;
  byId('previewSetNumber').textContent = answer.setNumberText;
  clearPlace(previewPlace());
  byId('previewCopyLink').onclick = () => copyLink(answer.link, previewPlace());
  const images = pageImages(made, answer.previewPages, 'page');
  for (const image of images) {
    image.setAttribute('role', 'listitem');
  }
  byId('previewPages').replaceChildren(...images);
  byId('previewPages').scrollTop = 0;
  byId('printPreviewed').onclick = () => {
    dialog.close();
    printSheets(made);
  };
  byId('savePdf').onclick = () => savePdf(made);
  dialog.showModal();
}

// ---- a press

let pressing = false;

function setStatusMark(printing) {
  byId('statusMark').classList.toggle('printing', printing);
}

// The run's pages in words while it prints, where the answer key's pages
// follow the sheets (the count then holds both); null: the count alone.
let runOfProgress = null;

function showSheets(done, count) {
  byId('progressText').textContent = runOfProgress === null
    ? filled(phrases.progress, { done, count })
    : filled(phrases.progressOfRun, { done, count, run: runOfProgress });
  byId('progressBar').max = Math.max(count, 1);
  byId('progressBar').value = done;
}

// A count button: the board's settings.
function press(row, count) {
  return runPress(boardRequest(row, count), { fromBoard: true });
}

// The last press again, exactly: its settings and its set's seed, whatever
// the board shows now.
function pressAgain() {
  if (lastPress !== null) {
    runPress({ ...lastPress.request }, { fromBoard: false });
  }
}

// The link's press, exactly; the board with the link's settings is the
// teacher's from now on.
function pressLink() {
  if (linkRequest !== null) {
    runPress({ ...linkRequest }, { fromBoard: false, takesLink: true });
  }
}

// The set of `request` made first, then printed: a set too small for its
// sheets prints only once the teacher has said so, and what prints is
// exactly the set made, by its number (the request's own seed where it had
// one, as the engine read it). Resolves to the worker's answer to the press,
// or to the check's with wentBack where the teacher chose to go back, or to
// {stopped} or {cancelled}.
async function checkAndPress(request) {
  const checked = await engine.call({ check: request });
  if (!checked.answer) {
    return checked;
  }
  const set = checked.answer;
  // A request the engine cannot read goes to the press as it is, which
  // says why nothing prints.
  let pressed = request;
  runOfProgress = null;
  if (set.request) {
    if (set.weakSetMessage && set.runSheets > 0
        && !(await askToPrintWeakSet(set.weakSetMessage))) {
      return { answer: set, wentBack: true };
    }
    pressed = { ...request, seed: set.setNumber };
    if (set.runKeyPages > 0) {
      runOfProgress = runInWords(set.runSheets, set.runKeyPages);
    }
  }
  const progress = byId('progress');
  const timer = window.setTimeout(() => progress.showModal(), showProgressAfterMs);
  const outcome = await engine.call({ press: pressed }, showSheets);
  window.clearTimeout(timer);
  if (progress.open) {
    progress.close();
  }
  showSheets(0, 0);
  byId('progressText').textContent = '';
  runOfProgress = null;
  return outcome;
}

// One press of `request` (without previewSheets, which the page adds): a
// request from the board has its fields settled as the engine read them;
// one from the board or a link keeps the board's settings.
async function runPress(request, { fromBoard, takesLink = false }) {
  if (pressing) {
    return; // one press at a time, as in the window
  }
  pressing = true;
  const fileName = pdfFileName(new Date());
  const preview = byId('previewFirst')?.checked ?? false;
  // Pages as SVG for the preview (the engine shows no more than its most),
  // and every page where the browser cannot print the PDF (the engine
  // draws no more than the run).
  const previewSheets = printsPdf ? (preview ? description.mostPreviewSheets : 0)
    : description.mostSheets;
  const inputs = fromBoard ? numberFields() : [];
  const sent = new Map(inputs.map((input) => [input, input.value]));
  clearPlace(boardPlace());
  hideNote();
  setStatusMark(true);
  const outcome = await checkAndPress({ ...request, previewSheets });
  setStatusMark(false);
  pressing = false;
  if (fromBoard || takesLink) {
    linkPending = false;
    keepSettings();
  }

  const answer = outcome.answer;
  if (!answer) {
    if (outcome.stopped) {
      // The engine itself stopped (out of memory, say): nothing was made.
      console.warn('torimoa: the engine stopped during a press');
      showMessage(filled(phrases.pdfNotMade, { fileName }));
    }
    return; // cancelled: nothing to say, nothing was made
  }
  showRead(inputs, sent, answer.request);
  keepSettings();
  if (outcome.wentBack) {
    return; // the teacher chose not to print the set: nothing was made
  }
  switch (answer.result) {
    case 'printed': {
      const again = { ...answer.request, seed: answer.setNumber };
      delete again.previewSheets;
      lastPress = usablePress({ request: again, link: answer.link });
      writeKept({ lastPress: lastPress ?? undefined });
      showLastPress();
      forgetMade();
      const made = {
        fileName,
        pdfUrl: keep(new Blob([outcome.pdf], { type: 'application/pdf' })),
        pageUrls: outcome.pages.map((svg) => keep(new Blob([svg], { type: 'image/svg+xml' }))),
        sheetPages: answer.request.previewSheets,
        printedNote: filled(phrases.printed,
          { run: runInWords(answer.runSheets, answer.runKeyPages) }),
      };
      if (preview) {
        showPreview(made, answer);
      } else {
        printSheets(made);
      }
      break;
    }
    case 'noSheets':
    case 'emptySet':
      showMessage(answer.message);
      break;
    default:
      if (!answer.message) {
        console.warn(`torimoa: the press failed: ${answer.reason}`);
      }
      showMessage(answer.message || filled(phrases.pdfNotMade, { fileName }));
      break;
  }
}

// ---- start

function start() {
  fillPhrases();
  buildBlocks(press);
  buildSettings();
  restoreSettings();
  lastPress = usablePress(readKept().lastPress);
  showLastPress();
  // Every change the teacher makes to the board is kept (the capture phase
  // also sees a change event that does not bubble).
  byId('board').addEventListener('change', (event) => {
    if (event.target.matches('input')) {
      keepSettings();
    }
  }, true);
  byId('sameSetAgain').addEventListener('click', pressAgain);
  byId('copyLink').addEventListener('click', () => {
    if (lastPress !== null) {
      copyLink(lastPress.link, boardPlace());
    }
  });
  byId('resetSettings').addEventListener('click', () => {
    resetSettings();
    clearPlace(boardPlace());
  });
  byId('linkPress').addEventListener('click', pressLink);
  byId('cancelRun').addEventListener('click', () => engine.cancel());
  // Escape on the progress cancels the run, as in the window.
  byId('progress').addEventListener('cancel', (event) => {
    event.preventDefault();
    engine.cancel();
  });
  byId('closeMessage').addEventListener('click', () => byId('message').close());
  byId('printAnyway').addEventListener('click', () => byId('weakSet').close('print'));
  byId('goBack').addEventListener('click', () => byId('weakSet').close('back'));
  byId('closePreview').addEventListener('click', () => byId('preview').close());
  byId('preview').addEventListener('close', () => byId('previewPages').replaceChildren());
  if (linkQuery !== null) {
    openLink(linkQuery);
  }
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works while online.
    });
  }
}

start();
