// The clean design's outline icons: one path each on a 24-unit grid. All are decoration.

/* @__NO_SIDE_EFFECTS__ */
function outline(d: string) {
  return ({ size = 20 }: { size?: number }) => (
    <svg
      class="clean-icon"
      viewBox="0 0 24 24"
      width={size}
      height={size}
      fill="none"
      stroke="currentColor"
      stroke-width="1.8"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d={d} />
    </svg>
  );
}

export const BackIcon = outline("m15 6-6 6 6 6");
export const ForwardIcon = outline("m9 6 6 6-6 6");
export const WarningIcon = outline("M12 4a8 8 0 1 0 0 16 8 8 0 0 0 0-16M12 8v4.5M12 16h.01");
export const GlobeIcon = outline(
  "M12 4a8 8 0 1 0 0 16 8 8 0 0 0 0-16M4 12h16M12 4c2.5 2.5 3.5 5 3.5 8s-1 5.5-3.5 8c-2.5-2.5-3.5-5-3.5-8S9.5 6.5 12 4",
);
export const FolderIcon = outline(
  "M4 7.5A1.5 1.5 0 0 1 5.5 6h4l2 2h7A1.5 1.5 0 0 1 20 9.5v8a1.5 1.5 0 0 1-1.5 1.5h-13A1.5 1.5 0 0 1 4 17.5z",
);
export const OutwardIcon = outline("M14 5h5v5M19 5l-8 8M17 14v4a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1V8a1 1 0 0 1 1-1h4");
export const StarIcon = outline("m12 4 2.4 4.9 5.4.8-3.9 3.8.9 5.4-4.8-2.6-4.8 2.6.9-5.4-3.9-3.8 5.4-.8z");
export const LayersIcon = outline("m12 4 8 4-8 4-8-4zM4 12l8 4 8-4M4 16l8 4 8-4");
export const ChatIcon = outline("M5 5h14a1 1 0 0 1 1 1v9a1 1 0 0 1-1 1h-8l-4 3.5V16H5a1 1 0 0 1-1-1V6a1 1 0 0 1 1-1");
export const GaugeIcon = outline("M4.6 17.5a8 8 0 1 1 14.8 0M12 13.5l3.5-3.5");
export const ShieldIcon = outline("M12 3.5 5 6v5.5c0 4.5 3 7.5 7 9 4-1.5 7-4.5 7-9V6z");
export const PersonIcon = outline("M12 4a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7M5 20c.8-3.5 3.6-5.5 7-5.5s6.2 2 7 5.5");
export const DownloadIcon = outline("M12 4v11M7.5 10.5 12 15l4.5-4.5M5 19.5h14");
export const BarsIcon = outline("M6 19v-6M12 19V5M18 19v-9");
export const SearchIcon = outline("M10.5 4a6.5 6.5 0 1 0 0 13 6.5 6.5 0 0 0 0-13M15.5 15.5 20 20");
export const PlusIcon = outline("M12 5v14M5 12h14");

// The app page's own.
export const OpenIcon = outline("M8 16 17 7M9 7h8v8");
export const AccessIcon = ShieldIcon;
export const PulseIcon = outline("M3 12h4l2.5-6 5 12 2.5-6h4");
export const ChevronIcon = ForwardIcon;
export const ArcIcon = outline("M12 4a8 8 0 1 1-8 8");
export const CheckIcon = outline("m5 12.5 4.5 4.5L19 7.5");
export const CrossIcon = outline("m7 7 10 10M17 7 7 17");
export const PassportIcon = outline("M6 3.5h12v17H6zM12 8a2.5 2.5 0 1 0 0 5 2.5 2.5 0 0 0 0-5M9.5 16.5h5");
export const ExploreIcon = GlobeIcon;
