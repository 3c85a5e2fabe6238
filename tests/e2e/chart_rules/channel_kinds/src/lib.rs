#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(point)]
    Readings(Vec<Reading>),
    #[kestrion_subscription_data]
    #[kestrion_chart(point)]
    Updates(Vec<Reading>),
    #[kestrion_response]
    #[kestrion_chart(line)]
    Timelines(Vec<Timeline>),
}

#[derive(KestrionAvroDecode)]
pub struct Reading {
    #[kestrion_chart_channel(x)]
    pub station: String,
    #[kestrion_chart_channel(y)]
    pub speed: f64,
    #[kestrion_chart_channel(color)]
    pub sensor: Sensor,
    #[kestrion_chart_channel(size)]
    pub gust: u8,
    #[kestrion_chart_channel(shape)]
    pub calm: bool,
    #[kestrion_chart_channel(opacity)]
    #[kestrion_chart_scale(kind = sqrt, min = 0, max = 100)]
    pub level: u8,
    #[kestrion_chart_channel(column)]
    pub region: String,
    #[kestrion_chart_channel(row)]
    pub site: String,
    #[kestrion_chart_channel(tooltip)]
    pub at: KestrionDateTime,
    #[kestrion_date_only]
    #[kestrion_chart_channel(detail)]
    pub day: u32,
    #[kestrion_chart_channel(order)]
    pub sequence: u32,
    #[kestrion_chart_channel(key)]
    pub code: String,
    #[kestrion_formatted_text]
    #[kestrion_chart_channel(tooltip)]
    pub note: Vec<u8>,
}

#[derive(KestrionAvroDecode)]
pub struct Timeline {
    #[kestrion_chart_channel(x)]
    #[kestrion_chart_scale(kind = utc)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(kind = symlog)]
    pub speed: f64,
    #[kestrion_chart_channel(stroke)]
    #[kestrion_chart_scale(kind = linear, mid = 0)]
    pub temperature: f64,
    #[kestrion_chart_channel(strokeOpacity)]
    pub day: u32,
    #[kestrion_chart_channel(shape)]
    #[kestrion_chart_scale(kind = ordinal)]
    pub phase: u16,
    #[kestrion_chart_channel(angle)]
    pub angle: f32,
}

#[derive(KestrionAvroDecode)]
pub enum Sensor {
    Wind,
    Rain,
}
