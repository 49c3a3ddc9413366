// The guided tour's stops: what each rings on the deck home and its header, and what its card says.

export interface TourStop {
  id: string;
  title: string;
  body: string;
  /** Looks the stop's element up inside the window's `main` element. */
  find: (root: ParentNode) => Element | null;
  /** Space in px between the element and the spotlight's edge. */
  pad?: number;
  /** Ring the union of the element's children instead of the element. */
  tight?: boolean;
  /** Run when the tour leaves the stop, with the same root. */
  leave?: (root: ParentNode) => void;
}

export const defaultPad = 6;

/** Scrolled back to the top now, and once more when the smooth scrolls of the page have settled. */
export const bodyBackMs = 80;

function bodyToTop(root: ParentNode) {
  const top = () => root.querySelector(".body")?.scrollTo({ top: 0 });
  top();
  setTimeout(top, bodyBackMs);
}

/** The Activity tab, where it is drawn with a height. By its page, not its text, which is translated. */
const activityTab = (root: ParentNode) =>
  [...root.querySelectorAll<HTMLElement>('nav.tabs button[data-page="activity"]')].find(
    (button) => button.getBoundingClientRect().height > 0,
  ) ?? null;

/** The main window's stops, in order. */
export const windowStops: readonly TourStop[] = [
  {
    id: "ready",
    title: "Your computer",
    body: "Ready means your apps can use your AI here.",
    find: (main) => main.querySelector(".banner .nx-chip"),
    pad: 2,
  },
  {
    id: "week",
    title: "This week",
    body: "How much of your AI plans your apps have used.",
    find: (main) => main.querySelector(".rv-fig"),
  },
  { id: "ais", title: "Your AIs", body: "Tap to open them.", find: (main) => main.querySelector(".rv-pill-head") },
  {
    id: "ais-open",
    title: "Each one’s limits",
    body: "How much each has left this week, and when it resets.",
    find: (main) => main.querySelector('[data-tour="ais"]'),
    leave: bodyToTop,
  },
  { id: "activity", title: "Activity", body: "Every task your apps ran.", find: activityTab },
];

/** The stops whose element is there. */
export const foundStops = (stops: readonly TourStop[], root: ParentNode) => stops.filter((stop) => stop.find(root));
