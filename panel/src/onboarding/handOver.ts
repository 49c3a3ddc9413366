// The closing screen's black narrows onto the home screen's hero. It lies outside the tree, since it outlives the screen.
import { prefersReducedMotion } from "../lib/motion.ts";

const easing = "cubic-bezier(0.32, 0.72, 0, 1)";
const narrowing = { duration: 820, easing, fill: "forwards" } as const;
const patience = 1500;
/** The home's hero: the deck's, or the clean home's figure, or its first-AI offer on an empty machine. */
const heroes = ".rv-hero, .ch-main, .ch-empty";
const pollEvery = 30;

const placeOf = (element: Element) => {
  const { left, top, width, height } = element.getBoundingClientRect();
  return { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` };
};

function fadeAway(layer: HTMLElement, duration: number, delay = 0): void {
  layer.animate({ opacity: 0 }, { duration, delay, fill: "forwards" });
  setTimeout(() => layer.remove(), delay + duration);
}

function narrow(cover: HTMLElement, hero: Element): void {
  const { borderRadius, backgroundColor } = getComputedStyle(hero);
  const painted = backgroundColor && backgroundColor !== "rgba(0, 0, 0, 0)";
  const card = { ...placeOf(hero), borderRadius: borderRadius || "28px", ...(painted && { backgroundColor }) };
  cover.animate([card], narrowing);
}

function fly(mark: HTMLElement): void {
  const icon = document.querySelector(".nx-chip > :first-child");
  if (!icon) return void mark.animate({ opacity: 0, scale: 0.6 }, narrowing);
  const [from, to] = [mark.getBoundingClientRect(), icon.getBoundingClientRect()];
  const translate = `${to.left - from.left}px ${to.top - from.top}px`;
  mark.animate({ translate, scale: to.width / from.width }, narrowing);
}

function raiseAround(hero: Element): void {
  const neighbours = [...(hero.parentElement?.children ?? [])].filter((element) => element !== hero);
  for (const [index, element] of [...neighbours, ...document.querySelectorAll(".tabs")].entries()) {
    const delay = narrowing.duration * 0.45 + index * 70;
    element.animate([{ offset: 0, opacity: 0, translate: "0 26px" }], {
      duration: 650,
      delay,
      easing,
      fill: "backwards",
    });
  }
}

/** Call it while `productMark` is still on the screen. */
export function playHandOver(productMark: Element | null): void {
  if (prefersReducedMotion()) return;
  const layer = Object.assign(document.createElement("div"), { className: "dia-over" });
  const cover = layer.appendChild(Object.assign(document.createElement("div"), { className: "dia-over-cover" }));
  const mark = productMark && layer.appendChild(productMark.cloneNode(true) as HTMLElement);
  if (mark) Object.assign(mark.style, placeOf(productMark));
  document.body.append(layer);

  let waited = 0;
  const poll = setInterval(() => {
    waited += pollEvery;
    const hero = document.querySelector(heroes);
    if (!hero && waited < patience) return;
    clearInterval(poll);
    if (!hero) return fadeAway(layer, 400);
    narrow(cover, hero);
    if (mark) fly(mark);
    raiseAround(hero);
    fadeAway(layer, 220, narrowing.duration - 220);
  }, pollEvery);
}
