/// Settings
#[derive(KestrionAvroDecode)]
#[kestrion_ui_header]
#[kestrion_export(content = "body")]
#[kestrion_copy_from(other::Settings)]
pub struct Settings {
    #[kestrion_read_only]
    #[kestrion_hidden()]
    #[kestrion_hidden = true]
    pub id: u32,
    #[kestrion_number(min = -5, max: 10, step = 0.5)]
    #[kestrion_default(-5)]
    pub offset: i8,
    #[kestrion_default(default = "a b")]
    #[kestrion_size(min = 1, max = 20)]
    pub label: String,
    #[kestrion_unique]
    pub code: u16,
    #[kestrion_unique(3)]
    #[kestrion_unordered]
    #[kestrion_time_interval]
    pub period: u64,
    /// #[kestrion_enum_source("^.modes")]
    pub mode: u8,
    pub modes: Vec<String>,
    /**
     * Style
     * #[kestrion_formatted_text]
     */
    pub style: String,
    #[kestrion_device_type(fan)]
    pub fan: KestrionDevice,
    #[kestrion_virtual_device_type("lamp")]
    pub lamp: KestrionVirtualDevice,
    #[allow(dead_code)]
    #[cfg_attr(test, derive(Debug))]
    pub plain: bool,
}
