// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A reading passed on: to the clipboard as text and as right-to-left HTML, or to the phone's
// share sheet.

// The copy's parts, the date first, each a paragraph of its own.
function readingHtml(copyText) {
  const html = document.createElement('div');
  html.dir = 'rtl';
  html.lang = 'ar';
  for (const part of copyText.split('\n\n')) {
    const paragraph = document.createElement('p');
    paragraph.textContent = part;
    html.append(paragraph);
  }
  return html.outerHTML;
}

export async function copyReading(answer) {
  const text = answer.copyText;
  if (typeof ClipboardItem === 'function' && navigator.clipboard?.write) {
    await navigator.clipboard.write([new ClipboardItem({
      'text/plain': new Blob([text], { type: 'text/plain' }),
      'text/html': new Blob([readingHtml(text)], { type: 'text/html' }),
    })]);
  } else {
    await navigator.clipboard.writeText(text);
  }
}

export function canShare() {
  return typeof navigator.share === 'function';
}

export async function shareReading(answer, title) {
  try {
    await navigator.share({ title, text: answer.copyText });
  } catch (error) {
    // Closing the share sheet is no fault.
    if (error.name !== 'AbortError') throw error;
  }
}
