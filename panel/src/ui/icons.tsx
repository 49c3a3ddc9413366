// The line icons. All are decoration: the control that holds one carries the name.
import type { IconNode } from "lucide";
import * as drawings from "lucide";
import { h } from "preact";

/** `stroke` is in pixels at the given size. */
function Drawing({ d, size, stroke }: { d: IconNode; size: number; stroke: number }) {
  return (
    <svg
      viewBox="0 0 24 24"
      width={size}
      height={size}
      fill="none"
      stroke="currentColor"
      stroke-width={(stroke * 24) / size}
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      {d.map(([tag, attributes]) => h(tag, attributes))}
    </svg>
  );
}

/* @__NO_SIDE_EFFECTS__ */
function icon(d: IconNode, stroke = 1.6, size = 16) {
  return () => <Drawing d={d} size={size} stroke={stroke} />;
}

export const RefreshIcon = icon(drawings.RotateCw);
export const FolderIcon = icon(drawings.Folder);
export const GridIcon = icon(drawings.Grid2x2);
export const RoundGridIcon = icon(drawings.LayoutGrid);
export const ListIcon = icon(drawings.List);
export const CheckIcon = icon(drawings.Check);
export const QuestionIcon = icon(drawings.CircleQuestionMark);
export const BlockedIcon = icon(drawings.Ban);
export const CloseIcon = icon(drawings.X);
export const FileIcon = icon(drawings.File);
export const PencilIcon = icon(drawings.Pencil);
export const TerminalIcon = icon(drawings.Terminal);
export const DownloadIcon = icon(drawings.Download);
export const GlobeIcon = icon(drawings.Globe);
export const SearchIcon = icon(drawings.Search);
export const ScreenIcon = icon(drawings.Laptop);
export const ClockIcon = icon(drawings.Clock);
export const HistoryIcon = icon(drawings.History);
export const ChatIcon = icon(drawings.MessageCircle);
export const CompassIcon = icon(drawings.Compass);
export const SlidersIcon = icon(drawings.SlidersHorizontal);
export const PlusIcon = icon(drawings.Plus);
export const SparklesIcon = icon(drawings.Sparkles);
export const ChevronRightIcon = icon(drawings.ChevronRight);
export const ChevronLeftIcon = icon(drawings.ChevronLeft);
export const ArrowRightIcon = icon(drawings.ArrowRight);
export const PowerIcon = icon(drawings.Power);
export const TrashIcon = icon(drawings.Trash);
export const MoreIcon = icon(drawings.Ellipsis);
export const ShieldIcon = icon(drawings.Shield);
export const PauseIcon = icon(drawings.Pause);
export const ResumeIcon = icon(drawings.Play);
export const SwapIcon = icon(drawings.Repeat);
export const CardIcon = icon(drawings.PanelTop);
export const CopyIcon = icon(drawings.Copy);
export const SignOutIcon = icon(drawings.LogOut);
export const PersonIcon = icon(drawings.User);
export const PeopleIcon = icon(drawings.Users);
export const LockIcon = icon(drawings.Lock);
export const NewDocumentIcon = icon(drawings.FilePlus);
export const LinkIcon = icon(drawings.Link);
export const BellIcon = icon(drawings.Bell);
export const ChevronDownIcon = icon(drawings.ChevronDown);
export const FoldIcon = icon(drawings.ChevronsDownUp);
export const UnfoldIcon = icon(drawings.ChevronsUpDown);
export const SunIcon = icon(drawings.Sun);
export const MoonIcon = icon(drawings.Moon);
export const ChartIcon = icon(drawings.ChartNoAxesColumn);
export const PlayIcon = icon([["path", { d: "M7 4l13 8-13 8z", fill: "currentColor", stroke: "none" }]]);
export const DeviceIcon = icon([
  ...drawings.Monitor,
  ["path", { d: "M13.6 7a3.4 3.4 0 1 0 0 6 3.1 3.1 0 0 1 0-6z", fill: "currentColor", stroke: "none" }],
]);
export const GearIcon = icon(drawings.Settings, 2.1, 24);
export const BuilderIcon = icon(drawings.Hammer, 1.5);
export const BrowserIcon = icon(drawings.AppWindow, 1.5);

export const settingsPaths = {
  send: drawings.Send,
  bell: drawings.Bell,
  plug: drawings.Plug,
  pause: drawings.Pause,
  check: drawings.Check,
  bubble: drawings.MessageCircle,
  clock: drawings.Clock,
  copy: drawings.Copy,
  lock: drawings.Lock,
  globe: drawings.Globe,
  mac: drawings.Laptop,
  grid: drawings.LayoutGrid,
  power: drawings.Power,
  menubar: drawings.PanelTop,
  refresh: drawings.RotateCw,
  term: drawings.SquareTerminal,
  stack: drawings.Layers,
  split: drawings.Split,
  key: drawings.KeyRound,
  x: drawings.X,
  badge: drawings.Award,
  invite: drawings.UserPlus,
  out: drawings.LogOut,
  folder: drawings.Folder,
  pen: drawings.Pencil,
  plus: drawings.Plus,
  person: drawings.User,
  sun: drawings.Sun,
  shield: drawings.Shield,
  passport: drawings.BookUser,
  download: drawings.Download,
};

export function SettingsIcon({ d }: { d: IconNode }) {
  return <Drawing d={d} size={24} stroke={1.8} />;
}
