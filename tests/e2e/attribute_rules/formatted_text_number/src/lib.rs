#[derive(KestrionAvroDecode)]
pub struct Report {
    #[kestrion_formatted_text]
    pub size: u32,
}
