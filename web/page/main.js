// The page: the window's rows, counts and settings, and a press that runs in
// the engine's worker and ends in the browser's print dialog, or first in a
// preview with 印刷, PDFで保存 and 閉じる.

import {
  countButtonName, countButtonTip, defaults, emptySetMessage, failureMessage, fractionLimits,
  groups, kinds, kindTileTip, previewMostSheets, previewText, rows, rowTileTip, tips,
} from './window-tables.js';

const byId = (id) => document.getElementById(id);

// A run shows its progress once it has taken this long, in milliseconds.
const showProgressAfterMs = 500;

// ---- the engine's worker

// The seed of ?seed=N: a whole number from 0 to 2^64 - 1, as --seed takes it.
// Without it (or with anything else) every press makes a new set.
function seedFromAddress() {
  const text = new URLSearchParams(window.location.search).get('seed');
  if (text === null || !/^[0-9]{1,20}$/.test(text) || BigInt(text) >= 2n ** 64n) {
    return '';
  }
  return text;
}
const seed = seedFromAddress();

class Engine {
  constructor(onGlyphs) {
    this.onGlyphs = onGlyphs;
    this.start();
  }

  start() {
    this.worker = new Worker(new URL('./press-worker.js', import.meta.url), { type: 'module' });
    this.ready = new Promise((resolve) => {
      this.worker.onmessage = (event) => {
        if (event.data.ready) {
          this.onGlyphs(event.data.glyphs);
          resolve(true);
        }
      };
      this.worker.onerror = (event) => {
        event.preventDefault();
        resolve(false);
      };
    });
  }

  // Runs one press; resolves to the worker's outcome, or {cancelled} when
  // cancel() came first. onSheets(done, count) follows the sheets.
  async press(request, onSheets) {
    if (!(await this.ready)) {
      this.worker.terminate();
      this.start();
      return { failed: '' };
    }
    return new Promise((resolve) => {
      this.finish = resolve;
      this.worker.onmessage = (event) => {
        if (event.data.sheets) {
          onSheets(...event.data.sheets);
          return;
        }
        this.finish = null;
        resolve(event.data);
      };
      this.worker.onerror = (event) => {
        // The engine stopped (out of memory, say): a fresh worker for the
        // next press.
        event.preventDefault();
        this.finish = null;
        this.worker.terminate();
        this.start();
        resolve({ failed: '' });
      };
      this.worker.postMessage({ press: request });
    });
  }

  // Stops the run at once: the worker and everything it made so far go; a
  // new one takes its place.
  cancel() {
    if (!this.finish) {
      return;
    }
    const finish = this.finish;
    this.finish = null;
    this.worker.terminate();
    this.start();
    finish({ cancelled: true });
  }
}

// ---- the board

const svgNamespace = 'http://www.w3.org/2000/svg';

// The sign glyphs on the tiles, by glyph table index.
const tileSigns = { plusMinus: [11, 12], timesDivide: [13, 14] };

function makeTile(row) {
  const group = groups[row.group];
  const tile = document.createElement('div');
  tile.className = `tile op ${group.tile}`;
  tile.title = rowTileTip(row);
  tile.setAttribute('role', 'img');
  tile.setAttribute('aria-label', group.name);
  if (group.tile === 'mixed') {
    tile.textContent = '混合';
  } else {
    for (const k of tileSigns[group.tile]) {
      const sign = document.createElement('span');
      sign.className = 'sign';
      sign.dataset.glyph = k;
      tile.append(sign);
    }
  }
  return tile;
}

function buildBlocks(press) {
  for (const kind of kinds) {
    const block = byId(kind.id);
    const kindTile = document.createElement('div');
    kindTile.className = 'tile kind';
    kindTile.setAttribute('aria-hidden', 'true');
    kindTile.title = kindTileTip(kind.id);
    for (const character of kind.caption) {
      const span = document.createElement('span');
      span.textContent = character;
      kindTile.append(span);
    }
    const rowList = document.createElement('div');
    rowList.className = 'rows';
    for (const row of rows.filter((r) => r.kind === kind.id)) {
      const line = document.createElement('div');
      line.className = 'row';
      line.append(makeTile(row));
      for (const count of row.counts) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'count';
        button.id = `${row.name}-${count}`;
        button.textContent = String(count);
        button.setAttribute('aria-label', countButtonName(row, count));
        button.title = countButtonTip(row, count);
        button.addEventListener('click', () => press(row, count));
        line.append(button);
      }
      rowList.append(line);
    }
    block.append(kindTile, rowList);
  }
}

function showTileGlyphs(glyphs) {
  const parser = new DOMParser();
  for (const sign of document.querySelectorAll('.sign')) {
    const svg = parser.parseFromString(glyphs[sign.dataset.glyph], 'image/svg+xml').documentElement;
    if (svg.namespaceURI === svgNamespace) {
      svg.setAttribute('aria-hidden', 'true');
      sign.replaceChildren(document.importNode(svg, true));
    }
  }
}

// ---- the settings

const fields = {
  sheets: { input: () => byId('sheetCount'), limits: null, tip: tips.sheets },
  maxInteger: { input: () => byId('maxInteger'), limits: null, tip: tips.maxInteger },
  maxDenominator: { input: () => byId('maxDenominator'), limits: fractionLimits, tip: tips.maxDenominator },
  maxWhole: { input: () => byId('maxWhole'), limits: fractionLimits, tip: tips.maxWhole },
};

// How the window's number fields read their text: a whole number in 32 bits
// (an optional sign, digits, nothing else); anything else reads as the lower
// limit, or 0 where there is none; a limited one is brought within its limits.
function readNumber(text, limits) {
  const whole = /^\+?[0-9]+$|^-[0-9]+$/.test(text) ? Number(text) : NaN;
  if (!Number.isSafeInteger(whole) || whole < -(2 ** 31) || whole >= 2 ** 31) {
    return limits ? limits.low : 0;
  }
  return limits ? Math.min(Math.max(whole, limits.low), limits.high) : whole;
}

function setUpSettings() {
  for (const [name, field] of Object.entries(fields)) {
    const input = field.input();
    input.value = String(defaults[name]);
    input.title = field.tip;
    byId(`${input.id}Label`).title = field.tip;
    // Leaving a field settles it, as in the window.
    input.addEventListener('change', () => {
      input.value = String(readNumber(input.value.trim(), field.limits));
    });
  }
  byId('withAnswers').checked = defaults.answers;
  byId('previewFirst').checked = defaults.previewFirst;
  byId('withAnswersLabel').title = tips.answers;
  byId('answerKey').checked = defaults.answerKey;
  byId('answerKeyLabel').title = tips.answerKey;
  byId('previewFirstLabel').title = tips.previewFirst;
  for (const [name, tip] of [['addSubPlaces', tips.addSubPlaces], ['mulDivPlaces', tips.mulDivPlaces]]) {
    byId(name).title = tip;
    document.querySelector(`input[name=${name}][value="${defaults[name]}"]`).checked = true;
  }
}

// The settings as a press reads them; every number field shows what was read.
function readSettings() {
  const settings = {};
  for (const [name, field] of Object.entries(fields)) {
    const input = field.input();
    settings[name] = readNumber(input.value.trim(), field.limits);
    input.value = String(settings[name]);
  }
  settings.answers = byId('withAnswers').checked;
  settings.answerKey = byId('answerKey').checked;
  settings.addSubPlaces = Number(document.querySelector('input[name=addSubPlaces]:checked').value);
  settings.mulDivPlaces = Number(document.querySelector('input[name=mulDivPlaces]:checked').value);
  return settings;
}

// ---- dialogs

function showMessage(text) {
  byId('messageText').textContent = text;
  byId('message').showModal();
}

// トリモア-YYYYMMDD-HHMM.pdf at the local time of the press.
function pdfFileName(at) {
  const two = (n) => String(n).padStart(2, '0');
  return `トリモア-${at.getFullYear()}${two(at.getMonth() + 1)}${two(at.getDate())}-` +
    `${two(at.getHours())}${two(at.getMinutes())}.pdf`;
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

// The sheets as pictures, one a page.
function pageImages(pageUrls, className) {
  return pageUrls.map((url, i) => {
    const image = document.createElement('img');
    image.src = url;
    image.className = className;
    image.alt = `${i + 1}枚目`;
    return image;
  });
}

// The browser's print dialog on the sheets (which also offers to save them
// as a PDF): the PDF's own pages where the browser prints a PDF, otherwise
// the sheets' pages printed with the page.
function printSheets(made) {
  if (printsPdf) {
    const frame = byId('printFrame');
    frame.addEventListener('load', () => {
      frame.contentWindow.focus();
      frame.contentWindow.print();
    }, { once: true });
    frame.src = made.pdfUrl;
    return;
  }
  const sheets = byId('printSheets');
  const images = pageImages(made.pageUrls, 'sheet');
  sheets.replaceChildren(...images);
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

function showPreview(made, sheets) {
  const dialog = byId('preview');
  const shown = Math.min(sheets, previewMostSheets, made.pageUrls.length);
  byId('previewText').textContent = previewText(shown, sheets);
  const images = pageImages(made.pageUrls.slice(0, shown), 'page');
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

let engine = null;
let pressing = false;

function setStatusMark(printing) {
  byId('statusMark').classList.toggle('printing', printing);
}

async function press(row, count) {
  if (pressing) {
    return; // one press at a time, as in the window
  }
  pressing = true;
  const settings = readSettings();
  const startedAt = new Date();
  const fileName = pdfFileName(startedAt);
  const progress = byId('progress');
  const showProgress = () => {
    byId('progressBar').max = Math.max(settings.sheets, 1);
    progress.showModal();
  };
  const timer = window.setTimeout(showProgress, showProgressAfterMs);
  setStatusMark(true);
  const preview = byId('previewFirst').checked;
  // Pages as SVG for the preview, and for printing where no PDF can be.
  const svgSheets = printsPdf ? (preview ? previewMostSheets : 0) : settings.sheets;
  const outcome = await engine.press(
    { row: row.name, perSheet: count, ...settings, seed, svgSheets },
    (done, total) => {
      byId('progressText').textContent = `${done} / ${total} 枚`;
      byId('progressBar').max = Math.max(total, 1);
      byId('progressBar').value = done;
    });
  window.clearTimeout(timer);
  if (progress.open) {
    progress.close();
  }
  byId('progressText').textContent = `0 / ${settings.sheets} 枚`;
  byId('progressBar').value = 0;
  setStatusMark(false);
  pressing = false;

  if (outcome.printed) {
    forgetMade();
    const made = {
      fileName,
      pdfUrl: keep(new Blob([outcome.printed], { type: 'application/pdf' })),
      pageUrls: outcome.pages.map((svg) => keep(new Blob([svg], { type: 'image/svg+xml' }))),
    };
    if (preview) {
      showPreview(made, settings.sheets);
    } else {
      printSheets(made);
    }
  } else if (outcome.emptySet) {
    showMessage(emptySetMessage(row, settings));
  } else if (outcome.failed !== undefined) {
    console.warn(`torimoa: the press failed: ${outcome.failed || 'the engine stopped'}`);
    showMessage(failureMessage(fileName));
  }
  // Nothing to say for no sheets or a cancelled run: nothing was made.
}

// ---- start

function start() {
  buildBlocks(press);
  setUpSettings();
  engine = new Engine(showTileGlyphs);
  byId('cancelRun').addEventListener('click', () => engine.cancel());
  // Escape on the progress cancels the run, as in the window.
  byId('progress').addEventListener('cancel', (event) => {
    event.preventDefault();
    engine.cancel();
  });
  byId('closeMessage').addEventListener('click', () => byId('message').close());
  byId('closePreview').addEventListener('click', () => byId('preview').close());
  byId('preview').addEventListener('close', () => byId('previewPages').replaceChildren());
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works while online.
    });
  }
}

start();
